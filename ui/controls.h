#pragma once

// The small controls the main window is built of, each in its own files:
// shapes, pictures, bevels, the panel, the pie gauge, the count field, the push
// buttons and the embossed pairs, with the fonts, colours and placement they share.

#include "bevel.h"
#include "bit_btn.h"
#include "embossed_pair.h"
#include "fonts.h"
#include "gauge.h"
#include "image.h"
#include "palette.h"
#include "panel.h"
#include "pictures.h"
#include "placement.h"
#include "shape.h"
#include "spin_edit.h"
