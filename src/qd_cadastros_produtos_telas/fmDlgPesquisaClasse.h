// Unit fmDlgPesquisaClasse: the searches of the product groups (CLASSES) and
// subgroups (SUBCLASSES) by code or description.
#pragma once

#include <fmDlgPesquisaCodigoExato.h>

#include <uAppCore.h>

class TfrmDlgPesquisaClasse : public TfrmDlgPesquisaCodigoExato {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaClasse(QWidget* Owner = nullptr);

    // Dados is always a new bundle; on Ok it holds "codigo" (integer), "nome"
    // and "descricao", and the result is true.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("acodclasse"); }
    QString CampoDescricao() const override { return QStringLiteral("adescricao"); }
    QString NomeTabela() const override { return QStringLiteral("classes"); }
    void CampoAlterado() override;
    QVariant ValorCodigo(const QString& Texto) const override;
    // The bundle of both searches, from the current row.
    static void Preencher(TfrmDlgPesquisaCodDesc& Dialogo, IBundle& Dados);
};

class TfrmDlgPesquisaSubClasse : public TfrmDlgPesquisaClasse {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaSubClasse(QWidget* Owner = nullptr);

    // As the group search, "codigo" being the subgroup's.
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("acodsubclasse"); }
    QString NomeTabela() const override { return QStringLiteral("subclasses"); }
};
