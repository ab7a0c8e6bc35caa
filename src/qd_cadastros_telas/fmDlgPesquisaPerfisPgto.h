// Unit fmDlgPesquisaPerfisPgto: the search of the payment profiles by code
// or description.
#pragma once

#include <fmDlgPesquisaCodigoExato.h>
#include <uAppCore.h>

class TfrmDlgPesquisaPerfisPgto : public TfrmDlgPesquisaCodigoExato {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaPerfisPgto(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (integer), "nome"
    // and "descricao" (both the description) and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("perfis_pgto"); }
    // Up to 100 characters of any kind by description, 10 digits by code.
    void CampoAlterado() override;
    // Ten digits go past a 32-bit number: the code is bound as a 64-bit one.
    QVariant ValorCodigo(const QString& Texto) const override;
};
