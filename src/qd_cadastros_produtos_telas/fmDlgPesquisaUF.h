// Unit fmDlgPesquisaUF: the search of the states (table regioes) by
// abbreviation or name.
#pragma once

#include <fmDlgPesquisaCodigoExato.h>

#include <uAppCore.h>

class TfrmDlgPesquisaUF : public TfrmDlgPesquisaCodigoExato {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaUF(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (the state's
    // abbreviation), "nome" and "descricao", and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("auf"); }
    QString CampoDescricao() const override { return QStringLiteral("anomeuf"); }
    QString NomeTabela() const override { return QStringLiteral("regioes"); }
    void CampoAlterado() override;
};
