#include "fmDlgPesquisaRMA.h"

#include <CustomEdit.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <uPesquisaRMA.h>
#include <ztDBCtrls.h>

#include <QComboBox>

TfrmDlgPesquisaRMA::TfrmDlgPesquisaRMA(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaRMA"));
    SetCaption(QString::fromUtf8("Pesquisa de RMA (Autorização de Retorno de Mercadoria)"));
    cboCampo->clear();
    cboCampo->addItems(uPesquisaRMA::NomesCampos());
    DefinirColunas({{"NUMERO", "Número", 90},
                    {"DH_ABERTURA", "Data Abertura", 130},
                    {"DH_CONCLUSAO", "Data Conclusão", 130},
                    {"DESCRICAO", "Descrição", 260},
                    {"DESCR_STATUS", "Status", 170},
                    {"DESCR_MOTIVO", "Motivo", 200},
                    {"ACODPRODUTO", "Produto", 90},
                    {"DESCR_PRODUTO", "Descrição do Produto", 220},
                    {"CHAVE_ACESSO_VENDA", "Chave de Acesso (Venda)", 320}});
    SetClientSize(1100, 560);
}

void TfrmDlgPesquisaRMA::DefinirCliente(int ClienteId) {
    FClienteId = ClienteId;
    if (ClienteId <= 0) return;
    TIBSQL q;
    q.SetDatabase(Query1.Database());
    q.SetTransaction(Query1.Transaction());
    q.SQL().SetText(QStringLiteral("select anome from cliente where acodcliente = :acodcliente"));
    q.ParamByName(QStringLiteral("acodcliente")).SetAsInteger(ClienteId);
    q.ExecQuery();
    if (q.Eof()) return;
    SetCaption(Format(QStringLiteral("Pesquisa de RMA (Cliente: %.6d-%s)"), {ClienteId, q.Fields()[0].AsString()}));
}

void TfrmDlgPesquisaRMA::CampoAlterado() {
    TfrmDlgPesquisaCodDesc::CampoAlterado();
    const int campo = cboCampo->currentIndex();
    if (campo == uPesquisaRMA::Numero) {
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(10);
    } else {
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(campo >= uPesquisaRMA::ChaveVenda ? 44 : 45);
    }
}

void TfrmDlgPesquisaRMA::MontarSQL() {
    const uPesquisaRMA::TConsulta c =
        uPesquisaRMA::Montar(cboCampo->currentIndex(), edtWhat->Text(), CodigoEmpresaAtual(), FClienteId);
    Query1.Campos = c.Campos;
    Query1.Tabelas = c.Tabelas;
    Query1.Condicoes.Clear();
    for (const QString& condicao : c.Condicoes) Query1.Condicoes.Add(condicao);
    for (auto it = c.Parametros.cbegin(); it != c.Parametros.cend(); ++it) DefinirParametro(it.key(), it.value());
    OrdemAtual = c.Ordem;
}

bool TfrmDlgPesquisaRMA::Pesquisar(int ClienteId, IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaRMA> dialogo(TForm::Create<TfrmDlgPesquisaRMA>());
    dialogo->DefinirCliente(ClienteId);
    if (dialogo->ShowModal() != mrOk) return false;
    Dados->SetInteger(QStringLiteral("id"), dialogo->Query1.FieldByName(QStringLiteral("id")).AsInteger());
    Dados->SetInteger(QStringLiteral("numero"), dialogo->Query1.FieldByName(QStringLiteral("numero")).AsInteger());
    Dados->SetString(QStringLiteral("descricao"), dialogo->Query1.FieldByName(QStringLiteral("descricao")).AsString());
    return true;
}

bool TfrmDlgPesquisaRMA::PesquisarTodos(IBundlePtr& Dados) { return Pesquisar(0, Dados); }
