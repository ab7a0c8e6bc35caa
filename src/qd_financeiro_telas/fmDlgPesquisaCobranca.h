// Unit fmDlgPesquisaCobranca: the searches of the collection registries: the
// collection instructions (by code or description, of one bank or of all)
// and the current company's collection agents (by code or name).
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

class TfrmDlgPesquisaInstrucoesCobranca : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaInstrucoesCobranca(QWidget* Owner = nullptr);

    // CodBanco not blank lists that bank's instructions alone. On Ok:
    // "codigo", "descricao" and "acodbanco".
    static bool Pesquisar(IBundlePtr& Dados, const QString& CodBanco = QString());

    QString CodBanco;

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("instrucoes_cobranca"); }
    void MontarSQL() override;
};

class TfrmDlgPesquisaAgentesCobranca : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaAgentesCobranca(QWidget* Owner = nullptr);

    // On Ok: "codigo" (the agent's id) and "nome".
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("id"); }
    QString CampoDescricao() const override { return QStringLiteral("nome"); }
    QString NomeTabela() const override { return QStringLiteral("agentes_cobranca"); }
    void MontarSQL() override;
};
