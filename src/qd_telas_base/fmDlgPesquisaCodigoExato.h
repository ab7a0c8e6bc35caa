// Unit fmDlgPesquisaCodigoExato: a code-and-description search whose code
// field finds the row whose code equals the typed one, the value bound as the
// concrete search reads it (a text, or a number that may pass 32 bits).
#pragma once

#include "fmDlgPesquisaCodDesc.h"

class TfrmDlgPesquisaCodigoExato : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    using TfrmDlgPesquisaCodDesc::TfrmDlgPesquisaCodDesc;

protected:
    // The value compared with the code column; by default the text in upper
    // case, as unit codes and state abbreviations are stored.
    virtual QVariant ValorCodigo(const QString& Texto) const { return Texto.toUpper(); }
    void MontarSQL() override;
    // A numeric code of at most TamanhoCodigo digits; a description of at
    // most TamanhoDescricao characters of any kind.
    void LimitarCodigoNumerico(int TamanhoCodigo, int TamanhoDescricao);
};
