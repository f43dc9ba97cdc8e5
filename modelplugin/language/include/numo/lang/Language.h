#pragma once

// The whole formula language in one include.
#include "numo/lang/Ast.h"
#include "numo/lang/CellReference.h"
#include "numo/lang/ErrorCodes.h"
#include "numo/lang/Evaluator.h"
#include "numo/lang/Functions.h"
#include "numo/lang/Names.h"
#include "numo/lang/NumberFormat.h"
#include "numo/lang/Parser.h"
#include "numo/lang/Rewrite.h"
#include "numo/lang/TextUtil.h"
#include "numo/lang/Value.h"
#include "numo/lang/Writer.h"
