// The picture files that picture panels show, shared between them: a panel asking for
// a file that another panel shows, unchanged since (same file, size and modification
// time), gets the picture already decoded instead of reading the file again, and the
// copies share their pixels. A picture is kept only while a panel holds it.
#pragma once

#include <memory>

#include "host/graphics/Picture.h"

// The picture of `FileName`, read now (reporting through `OnProgress`) unless a panel
// holds it already. Raises what TPicture::LoadFromFile raises for a file it refuses.
std::shared_ptr<const TPicture> LoadSharedPicture(const String& FileName, const TProgressEvent& OnProgress);
