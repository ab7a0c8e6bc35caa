// Unit uPesquisasCadastros: what the code-and-description searches of the
// financial registries share; the modal run now lives with the search base so
// the product registries use the same one.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
