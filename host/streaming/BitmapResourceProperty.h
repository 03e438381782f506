// Bitmap properties in form descriptions: a bitmap names a program resource
// ("ButtNormal.Resource = 'NAME'"), and the loaded bitmap goes through the property's
// setter, as an assigned bitmap would (so that a skinned button scales its mask to
// itself, a button group's cells follow its face).
#pragma once

#include <functional>

#include "host/graphics/Bitmap.h"
#include "host/streaming/ClassRegistry.h"

// A published bitmap property `name` whose "Resource" loads the named resource and hands
// it to `apply(object, bitmap)`.
TPropertyInfo BitmapResourceProperty(const String& name, std::function<void(TObject*, TBitmap*)> apply);
