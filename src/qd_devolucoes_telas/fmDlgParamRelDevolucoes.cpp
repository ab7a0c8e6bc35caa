#include "fmDlgParamRelDevolucoes.h"

#include "repAcompProdutoEmRMA.h"
#include "repDevolucoesNoPeriodo.h"
#include "repDevolucoesNoPeriodoPorProduto.h"
#include "repListagemSolicitacaoTroca.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <IBSQL.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmRMA.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uSolicitacaoTroca.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QListWidget>
#include <QVBoxLayout>

namespace fmDlgParamRelDevolucoes_impl {

TztEdit* Codigo(QWidget* Pai, const char* Nome, int Tamanho) {
    auto* e = new TztEdit(Pai, QLatin1String(Nome));
    e->SetMaxLength(Tamanho);
    e->setFixedWidth(110);
    return e;
}

QComboBox* Escolha(QWidget* Pai, const char* Nome, const QStringList& Itens, int Indice = 0) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    c->addItems(Itens);
    c->setCurrentIndex(Indice);
    return c;
}

// The period as the frame shows it; a missing or reversed one refused.
void Periodo(const TfmePeriodo& Frame, TDateTime& Inicio, TDateTime& Fim) {
    const QVariant ini = Frame.GetDataInicial(), fim = Frame.GetDataFinal();
    if (ini.isNull() || fim.isNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe o período e tente novamente"));
    Inicio = ini.value<TDateTime>();
    Fim = fim.value<TDateTime>();
    if (Fim < Inicio) throw uAppCore::EValidationError(QStringLiteral("A data inicial não pode ser maior do que a final!"));
}

// A customer (or supplier) code that exists, else the message.
int Cliente(const TztEdit* E, const QString& Mensagem, bool Fornecedor = false) {
    const int codigo = E->Text().trimmed().toInt();
    if (codigo <= 0) return 0;
    TIBSQL q;
    q.SetDatabase(TDBContext::Compartilhado().Database);
    q.SetTransaction(TDBContext::Compartilhado().Transaction);
    q.SQL().SetText(Fornecedor ? QStringLiteral("select count(*) from fornecedor where acodfornecedor = :c")
                               : QStringLiteral("select count(*) from cliente where acodcliente = :c"));
    q.ParamByName(QStringLiteral("c")).SetAsInteger(codigo);
    q.ExecQuery();
    if (q.Fields()[0].AsInteger() == 0) throw uAppCore::EValidationError(Mensagem);
    return codigo;
}

}  // namespace fmDlgParamRelDevolucoes_impl

using namespace fmDlgParamRelDevolucoes_impl;

TfrmDlgParamRelDevolucoesNoPeriodoPorProduto::TfrmDlgParamRelDevolucoesNoPeriodoPorProduto(QWidget* Owner)
    : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelDevolucoesNoPeriodoPorProduto"));
    SetCaption(QString::fromUtf8("Devoluções de Venda no Período por Produto"));
    SetClientSize(560, 360);
    auto* layout = static_cast<QVBoxLayout*>(Corpo()->layout());
    auto* form = new QFormLayout;
    edtCodCliente = Codigo(Corpo(), "edtCodCliente", 6);
    edtCodMotivo = Codigo(Corpo(), "edtCodMotivo", 10);
    edtCodProduto = Codigo(Corpo(), "edtCodProduto", 14);
    cboOrdemProduto = Escolha(Corpo(), "cboOrdemProduto",
                              {QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Código de Barras"),
                               QStringLiteral("Descrição")},
                              3);
    cboTipoOrdemProduto = Escolha(Corpo(), "cboTipoOrdemProduto", {QStringLiteral("Crescente"), QStringLiteral("Decrescente")});
    cboOrdemDevolucao = Escolha(Corpo(), "cboOrdemDevolucao",
                                {QStringLiteral("Data / Hora"), QStringLiteral("Código do Cliente"),
                                 QStringLiteral("Nome do Cliente"), QStringLiteral("Código do Motivo da Devolução"),
                                 QStringLiteral("Descrição do Motivo da Devolução")});
    cboTipoOrdemDevolucao =
        Escolha(Corpo(), "cboTipoOrdemDevolucao", {QStringLiteral("Crescente"), QStringLiteral("Decrescente")});
    form->addRow(QStringLiteral("Cliente:"), edtCodCliente);
    form->addRow(QStringLiteral("Motivo:"), edtCodMotivo);
    form->addRow(QStringLiteral("Produto: (Obs.: Deixe vazio para listar todos)"), edtCodProduto);
    form->addRow(QStringLiteral("Ordenar produtos por:"), cboOrdemProduto);
    form->addRow(QString(), cboTipoOrdemProduto);
    form->addRow(QStringLiteral("Ordenar devoluções por:"), cboOrdemDevolucao);
    form->addRow(QString(), cboTipoOrdemDevolucao);
    layout->insertLayout(1, form);
}

uRelatoriosDevolucoes::TFiltrosPorProduto TfrmDlgParamRelDevolucoesNoPeriodoPorProduto::Filtros() const {
    uRelatoriosDevolucoes::TFiltrosPorProduto f;
    Periodo(*fmePeriodo1, f.Inicio, f.Fim);
    f.Cliente = Cliente(edtCodCliente, QStringLiteral("Cliente não cadastrado"));
    f.Motivo = edtCodMotivo->Text().trimmed();
    f.Produto = edtCodProduto->Text().trimmed().toUpper();
    f.OrdemProduto = cboOrdemProduto->currentIndex();
    f.ProdutoDecrescente = cboTipoOrdemProduto->currentIndex() == 1;
    f.OrdemDevolucao = cboOrdemDevolucao->currentIndex();
    f.DevolucaoDecrescente = cboTipoOrdemDevolucao->currentIndex() == 1;
    return f;
}

void TfrmDlgParamRelDevolucoesNoPeriodoPorProduto::Executar() { TqrDevolucoesNoPeriodoPorProduto::Executar(Filtros()); }

void TfrmDlgParamRelDevolucoesNoPeriodoPorProduto::Abrir() {
    TFormPtr<TfrmDlgParamRelDevolucoesNoPeriodoPorProduto> f(TForm::Create<TfrmDlgParamRelDevolucoesNoPeriodoPorProduto>());
    f->ShowModal();
}

TfrmDlgParamRelAcompProdutoEmRMA::TfrmDlgParamRelAcompProdutoEmRMA(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelAcompProdutoEmRMA"));
    SetCaption(QString::fromUtf8("Relatório de acompanhamento de mercadorias em RMA"));
    SetClientSize(560, 470);
    auto* layout = static_cast<QVBoxLayout*>(Corpo()->layout());
    auto* form = new QFormLayout;
    cboTipoData = Escolha(Corpo(), "cboTipoData", {QStringLiteral("Data de Abertura"), QStringLiteral("Data de Conclusão")});
    lstStatus = new QListWidget(Corpo());
    lstStatus->setObjectName(QStringLiteral("lstStatus"));
    lstStatus->setFixedHeight(120);
    for (const QString& s : uRelatoriosDevolucoes::CodigosStatus()) {
        auto* item = new QListWidgetItem(TRMA::DescricaoStatus(s), lstStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s == QLatin1String("C") ? Qt::Unchecked : Qt::Checked);
    }
    cboFinalidade = Escolha(Corpo(), "cboFinalidade",
                            {QStringLiteral("(Todas)"), QStringLiteral("Troca"), QStringLiteral("Conserto"),
                             QString::fromUtf8("Devolução")});
    edtCodCliente = Codigo(Corpo(), "edtCodCliente", 7);
    edtCodFornecedor = Codigo(Corpo(), "edtCodFornecedor", 7);
    edtCodMotivo = Codigo(Corpo(), "edtCodMotivo", 5);
    edtCodMotivo->setToolTip(QStringLiteral("Informe o código do motivo ou pressione F3 para pesquisar"));
    edtCodProduto = Codigo(Corpo(), "edtCodProduto", 14);
    chkDetalhes = new QCheckBox(QStringLiteral("Exibir Detalhes"), Corpo());
    chkDetalhes->setObjectName(QStringLiteral("chkDetalhes"));
    form->addRow(QStringLiteral("Tipo de data"), cboTipoData);
    form->addRow(QStringLiteral("Status"), lstStatus);
    form->addRow(QStringLiteral("Finalidade"), cboFinalidade);
    form->addRow(QStringLiteral("Cliente"), edtCodCliente);
    form->addRow(QStringLiteral("Fornecedor"), edtCodFornecedor);
    form->addRow(QStringLiteral("Motivo"), edtCodMotivo);
    form->addRow(QStringLiteral("Produto"), edtCodProduto);
    form->addRow(QString(), chkDetalhes);
    layout->insertLayout(1, form);
}

uRelatoriosDevolucoes::TFiltrosAcompanhamento TfrmDlgParamRelAcompProdutoEmRMA::Filtros() const {
    uRelatoriosDevolucoes::TFiltrosAcompanhamento f;
    Periodo(*fmePeriodo1, f.Inicio, f.Fim);
    f.TipoData = cboTipoData->currentIndex();
    const QStringList codigos = uRelatoriosDevolucoes::CodigosStatus();
    for (int i = 0; i < lstStatus->count(); ++i)
        if (lstStatus->item(i)->checkState() == Qt::Checked) f.Status << codigos[i];
    if (f.Status.isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Selecione pelo menos 1(um) status e tente novamente"));
    if (f.Status.size() == codigos.size()) f.Status.clear();
    if (cboFinalidade->currentIndex() > 0) f.Finalidade = QString::number(cboFinalidade->currentIndex());
    f.Cliente = Cliente(edtCodCliente, QStringLiteral("Informe um cliente válido ou desmarque o seu filtro e tente novamente"));
    f.Fornecedor = Cliente(edtCodFornecedor,
                           QStringLiteral("Informe um fornecedor válido ou desmarque o seu filtro e tente novamente"), true);
    f.Motivo = edtCodMotivo->Text().trimmed().toInt();
    f.Produto = edtCodProduto->Text().trimmed().toUpper();
    return f;
}

QString TfrmDlgParamRelAcompProdutoEmRMA::TextoStatus() const {
    QStringList nomes;
    for (int i = 0; i < lstStatus->count(); ++i)
        if (lstStatus->item(i)->checkState() == Qt::Checked) nomes << lstStatus->item(i)->text();
    return nomes.size() == lstStatus->count() ? QStringLiteral("Todos") : nomes.join(QStringLiteral(", "));
}

void TfrmDlgParamRelAcompProdutoEmRMA::Executar() {
    TqrAcompProdutoEmRMA::Imprimir(Filtros(), TextoStatus(), chkDetalhes->isChecked());
}

void TfrmDlgParamRelAcompProdutoEmRMA::Abrir() {
    TFormPtr<TfrmDlgParamRelAcompProdutoEmRMA> f(TForm::Create<TfrmDlgParamRelAcompProdutoEmRMA>());
    f->ShowModal();
}

TfrmDlgParamRelSolicitacaoTroca::TfrmDlgParamRelSolicitacaoTroca(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelSolicitacaoTroca"));
    SetCaption(QStringLiteral("Listagem Solicitação Troca"));
    SetClientSize(520, 400);
    auto* layout = static_cast<QVBoxLayout*>(Corpo()->layout());
    auto* form = new QFormLayout;
    edtNumero = Codigo(Corpo(), "edtNumero", 6);
    edtCliente = Codigo(Corpo(), "edtCliente", 7);
    cboTipo = Escolha(Corpo(), "cboTipo", {QStringLiteral("(Todos)"), QString::fromUtf8("Devolução"), QStringLiteral("Troca")});
    QStringList motivos = {QStringLiteral("(Todos)")};
    for (const QString& m : TSolicitacaoTroca::Motivos()) motivos << TSolicitacaoTroca::DescricaoMotivo(m);
    cboMotivo = Escolha(Corpo(), "cboMotivo", motivos);
    ckbStatus = new QListWidget(Corpo());
    ckbStatus->setObjectName(QStringLiteral("ckbStatus"));
    ckbStatus->setFixedHeight(90);
    for (const char* s : {"A", "P", "B", "C"}) {
        auto* item = new QListWidgetItem(TSolicitacaoTroca::DescricaoStatus(QLatin1String(s)), ckbStatus);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    form->addRow(QStringLiteral("&Número:"), edtNumero);
    form->addRow(QStringLiteral("&Cliente:"), edtCliente);
    form->addRow(QStringLiteral("Tipo:"), cboTipo);
    form->addRow(QStringLiteral("Motivo:"), cboMotivo);
    form->addRow(QStringLiteral("Status:"), ckbStatus);
    layout->insertLayout(1, form);
}

uRelatoriosDevolucoes::TFiltrosSolicitacoes TfrmDlgParamRelSolicitacaoTroca::Filtros() const {
    uRelatoriosDevolucoes::TFiltrosSolicitacoes f;
    Periodo(*fmePeriodo1, f.Inicio, f.Fim);
    f.Numero = edtNumero->Text().trimmed().toInt();
    if (f.Numero > 0) {
        TSolicitacaoTroca s;
        if (!s.Carregar(f.Numero, TDBContext()))
            throw uAppCore::EValidationError(QString::fromUtf8("Informe um número de solicitação válida e tente novamente"));
    }
    f.Cliente = Cliente(edtCliente, QString::fromUtf8("Informe um cliente válido e tente novamente"));
    if (cboTipo->currentIndex() > 0) f.Tipo = cboTipo->currentIndex() == 1 ? QStringLiteral("D") : QStringLiteral("T");
    if (cboMotivo->currentIndex() > 0) f.Motivo = TSolicitacaoTroca::Motivos().value(cboMotivo->currentIndex() - 1);
    const char* const codigos[] = {"A", "P", "B", "C"};
    for (int i = 0; i < ckbStatus->count(); ++i)
        if (ckbStatus->item(i)->checkState() == Qt::Checked) f.Status << QLatin1String(codigos[i]);
    return f;
}

void TfrmDlgParamRelSolicitacaoTroca::Executar() { TqrListagemSolicitacaoTroca::Executar(Filtros()); }

void TfrmDlgParamRelSolicitacaoTroca::Abrir() {
    TFormPtr<TfrmDlgParamRelSolicitacaoTroca> f(TForm::Create<TfrmDlgParamRelSolicitacaoTroca>());
    f->ShowModal();
}

TfrmDlgParamRelDevolucoesNoPeriodo::TfrmDlgParamRelDevolucoesNoPeriodo(QWidget* Owner) : TfrmDlgParamRelPeriodo(Owner) {
    setObjectName(QStringLiteral("frmDlgParamRelDevolucoesNoPeriodo"));
    SetCaption(QString::fromUtf8("Devoluções de Venda no Período"));
    SetClientSize(560, 460);
    auto* layout = static_cast<QVBoxLayout*>(Corpo()->layout());
    auto* form = new QFormLayout;
    edtCodCliente = Codigo(Corpo(), "edtCodCliente", 6);
    edtCodMotivo = Codigo(Corpo(), "edtCodMotivo", 10);
    edtNumDevolucao = Codigo(Corpo(), "edtNumDevolucao", 9);
    edtNumCredito = Codigo(Corpo(), "edtNumCredito", 9);
    edtNumRMA = Codigo(Corpo(), "edtNumRMA", 9);
    const QStringList direcoes = {QStringLiteral("Crescente"), QStringLiteral("Decrescente")};
    cboCampoOrdemMotivo = Escolha(Corpo(), "cboCampoOrdemMotivo", {QStringLiteral("Código"), QStringLiteral("Descrição")});
    cboCampoOrdemDevolucao = Escolha(Corpo(), "cboCampoOrdemDevolucao",
                                     {QStringLiteral("Número"), QStringLiteral("Código do cliente"),
                                      QStringLiteral("Nome do cliente"), QStringLiteral("Número do Crédito"),
                                      QStringLiteral("Número do RMA"), QStringLiteral("Valor")});
    cboTipoOrdemData = Escolha(Corpo(), "cboTipoOrdemData", direcoes);
    cboTipoOrdemMotivo = Escolha(Corpo(), "cboTipoOrdemMotivo", direcoes);
    cboTipoOrdemDevolucao = Escolha(Corpo(), "cboTipoOrdemDevolucao", direcoes);
    form->addRow(QStringLiteral("Cliente:"), edtCodCliente);
    form->addRow(QStringLiteral("Motivo:"), edtCodMotivo);
    form->addRow(QStringLiteral("Nº Devolução:"), edtNumDevolucao);
    form->addRow(QStringLiteral("Nº Crédito:"), edtNumCredito);
    form->addRow(QStringLiteral("Nº RMA:"), edtNumRMA);
    form->addRow(QStringLiteral("Data:"), cboTipoOrdemData);
    form->addRow(QStringLiteral("Ordenar motivos por:"), cboCampoOrdemMotivo);
    form->addRow(QString(), cboTipoOrdemMotivo);
    form->addRow(QStringLiteral("Ordenar devoluções por:"), cboCampoOrdemDevolucao);
    form->addRow(QString(), cboTipoOrdemDevolucao);
    layout->insertLayout(1, form);
}

uRelatoriosDevolucoes::TFiltrosDevolucoes TfrmDlgParamRelDevolucoesNoPeriodo::Filtros() const {
    uRelatoriosDevolucoes::TFiltrosDevolucoes f;
    Periodo(*fmePeriodo1, f.Inicio, f.Fim);
    f.Cliente = Cliente(edtCodCliente, QStringLiteral("Cliente não cadastrado"));
    f.Motivo = edtCodMotivo->Text().trimmed();
    f.Numero = edtNumDevolucao->Text().trimmed().toInt();
    f.Credito = edtNumCredito->Text().trimmed().toInt();
    f.RMA = edtNumRMA->Text().trimmed().toInt();
    f.OrdemMotivo = cboCampoOrdemMotivo->currentIndex();
    f.OrdemDevolucao = cboCampoOrdemDevolucao->currentIndex();
    f.DataDecrescente = cboTipoOrdemData->currentIndex() == 1;
    f.MotivoDecrescente = cboTipoOrdemMotivo->currentIndex() == 1;
    f.DevolucaoDecrescente = cboTipoOrdemDevolucao->currentIndex() == 1;
    return f;
}

void TfrmDlgParamRelDevolucoesNoPeriodo::Executar() { TqrDevolucoesNoPeriodo::Executar(Filtros()); }

void TfrmDlgParamRelDevolucoesNoPeriodo::Abrir() {
    TFormPtr<TfrmDlgParamRelDevolucoesNoPeriodo> f(TForm::Create<TfrmDlgParamRelDevolucoesNoPeriodo>());
    f->ShowModal();
}
