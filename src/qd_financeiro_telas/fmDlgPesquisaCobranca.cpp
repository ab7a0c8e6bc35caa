#include "fmDlgPesquisaCobranca.h"

#include <SysUtils.h>
#include <uEmpresaAtual.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaInstrucoesCobranca::TfrmDlgPesquisaInstrucoesCobranca(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaInstrucoesCobranca"));
    SetCaption(QString::fromUtf8("Pesquisa de Instruções de Cobrança"));
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("CODIGO"), QString::fromUtf8("Código"));
    colunas.Add(QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição")).SetWidth(337);
    colunas.Add(QStringLiteral("ACODBANCO"), QStringLiteral("Banco"));
}

// Codes are text ("01", "A1"): a typed code is compared as typed, not as a number.
void TfrmDlgPesquisaInstrucoesCobranca::MontarSQL() {
    Query1.Campos = QStringLiteral("codigo, descricao, acodbanco");
    Query1.Tabelas = NomeTabela();
    Query1.Condicoes.Clear();
    const bool porCodigo = cboCampo->currentIndex() == CampoPorCodigo;
    const QString texto = edtWhat->Text().trimmed();
    if (!texto.isEmpty() && porCodigo) {
        Query1.Condicoes.Add(QStringLiteral("codigo = :codigo"));
        DefinirParametro(QStringLiteral("codigo"), texto);
    } else if (!texto.isEmpty()) {
        Query1.Condicoes.Add(QStringLiteral(
            "((cast(descricao as varchar(100) character set ISO8859_1) collate PT_BR) like :descricao)"));
        DefinirParametro(QStringLiteral("descricao"), TextoLike(edtWhat->Text()));
    }
    if (!CodBanco.trimmed().isEmpty()) {
        Query1.Condicoes.Add(QStringLiteral("acodbanco = :acodbanco"));
        DefinirParametro(QStringLiteral("acodbanco"), CodBanco.trimmed());
    }
    OrdemAtual = porCodigo ? CampoCodigo() : CampoDescricao();
}

bool TfrmDlgPesquisaInstrucoesCobranca::Pesquisar(IBundlePtr& Dados, const QString& CodBanco) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaInstrucoesCobranca> dialogo(TForm::Create<TfrmDlgPesquisaInstrucoesCobranca>());
    dialogo->CodBanco = CodBanco;
    if (dialogo->ShowModal() != mrOk) return false;
    const auto& q = dialogo->Query1;
    Dados->SetString(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("codigo")).AsString());
    Dados->SetString(QStringLiteral("descricao"), q.FieldByName(QStringLiteral("descricao")).AsString());
    Dados->SetString(QStringLiteral("acodbanco"), q.FieldByName(QStringLiteral("acodbanco")).AsString());
    return true;
}

TfrmDlgPesquisaAgentesCobranca::TfrmDlgPesquisaAgentesCobranca(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaAgentesCobranca"));
    SetCaption(QString::fromUtf8("Pesquisa de agentes de cobrança"));
    cboCampo->setItemText(CampoPorDescricao, QStringLiteral("Nome"));
    TColumns& colunas = DBGrid1->Columns();
    colunas.Clear();
    colunas.Add(QStringLiteral("ID"), QString::fromUtf8("Código"));
    colunas.Add(QStringLiteral("NOME"), QStringLiteral("Nome")).SetWidth(300);
    colunas.Add(QStringLiteral("COD_BANCO"), QStringLiteral("Banco"));
}

// The agents are the company's: another company's account is not its to use.
void TfrmDlgPesquisaAgentesCobranca::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Campos = QStringLiteral("id, nome, cod_banco");
    Query1.Condicoes.Add(QStringLiteral("acodempresa = :acodempresa"));
    DefinirParametro(QStringLiteral("acodempresa"), DadosEmpresaAtual().Codigo);
}

bool TfrmDlgPesquisaAgentesCobranca::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaAgentesCobranca>(
        Dados, [](TfrmDlgPesquisaAgentesCobranca& Dialogo, IBundle& D) {
            const auto& q = Dialogo.Query1;
            D.SetInteger(QStringLiteral("codigo"), q.FieldByName(QStringLiteral("id")).AsInteger());
            D.SetString(QStringLiteral("nome"), q.FieldByName(QStringLiteral("nome")).AsString());
        });
}
