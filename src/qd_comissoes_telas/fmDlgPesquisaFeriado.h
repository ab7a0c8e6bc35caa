// Unit fmDlgPesquisaFeriado: the search of the current company's holidays by
// date or by the beginning of the name.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaFeriado : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaFeriado(QWidget* Owner = nullptr);

    // Resultado is always a new bundle; on Ok it holds "codigo" and "data"
    // (both the holiday's date), "nome" and "descricao" (both its name), and
    // the result is true.
    static bool Pesquisar(IBundlePtr& Resultado);

protected:
    QString CampoCodigo() const override { return QStringLiteral("data"); }
    QString CampoDescricao() const override { return QStringLiteral("adescricao"); }
    QString NomeTabela() const override { return QStringLiteral("feriados"); }
    // A date is typed in the search text, not a number.
    void MontarSQL() override;
};
