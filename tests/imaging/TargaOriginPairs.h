// Shared test pictures that hold one picture twice, stored bottom row first (origin
// bottom left) and top row first (origin top left); paths under the shared pictures.
#pragma once

inline const char* const kTargaOriginPairs[][2] = {
    {"pillow/tga/common/200x32_rgb_bl_raw.tga", "pillow/tga/common/200x32_rgb_tl_raw.tga"},
    {"pillow/tga/common/200x32_rgb_bl_rle.tga", "pillow/tga/common/200x32_rgb_tl_rle.tga"},
    {"pillow/tga/common/200x32_rgba_bl_raw.tga", "pillow/tga/common/200x32_rgba_tl_raw.tga"},
    {"pillow/tga/common/200x32_rgba_bl_rle.tga", "pillow/tga/common/200x32_rgba_tl_rle.tga"},
    {"pillow/tga/common/200x32_l_bl_raw.tga", "pillow/tga/common/200x32_l_tl_raw.tga"},
    {"pillow/tga/common/200x32_p_bl_raw.tga", "pillow/tga/common/200x32_p_tl_raw.tga"},
    {"pillow/200x32_p_bl_raw_origin.tga", "pillow/tga/common/200x32_p_tl_raw.tga"},
    {"pillow/tga/common/1x1_l_bl_raw.tga", "pillow/tga/common/1x1_l_tl_raw.tga"},
};
