#include "dmImageLists.h"

TImageLists* ImageLists = nullptr;
