#include "fmDlgParamRelDevolucoes.h"

#include "repAcompProdutoEmRMA.h"
#include "repDevolucoesNoPeriodo.h"
#include "repDevolucoesNoPeriodoPorProduto.h"
#include "repListagemSolicitacaoTroca.h"
#include "uCampoPesquisa.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <IBSQL.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmProdutos.h>
#include <dmRMA.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaDevolucoes.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaMotivosDevolucoes.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgPesquisaRMA.h>
#include <fmDlgPesquisaRmaMotivos.h>
#include <fmDlgPesquisaSolicitacoesTroca.h>
#include <frPeriodo.h>
#include <uAppCore.h>
#include <uSolicitacaoTroca.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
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
int CodigoExistente(const TztEdit* E, const QString& Mensagem, bool Fornecedor = false) {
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

// The code fields of these dialogs, each with its search and its name.
TCampoPesquisa* CampoCliente(QWidget* Pai, const char* Nome, int Tamanho) {
    return new TCampoPesquisa(
        Pai, QLatin1String(Nome), Tamanho, 6, QStringLiteral("Cliente não cadastrado"),
        [](QString& Codigo, QString& Nome) { return TClientes::ObterNome(Codigo.toInt(), Nome); },
        [](QString& Codigo, QString& Nome) {
            IBundlePtr dados;
            if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return false;
            Codigo = QString::number(dados->GetInteger(QStringLiteral("codigo")));
            Nome = dados->GetString(QStringLiteral("nome"));
            return true;
        },
        QStringLiteral("Clique aqui para pesquisar o cliente"));
}

TCampoPesquisa* CampoFornecedor(QWidget* Pai, const char* Nome, int Tamanho) {
    return new TCampoPesquisa(
        Pai, QLatin1String(Nome), Tamanho, 6, QStringLiteral("Fornecedor não cadastrado"),
        [](QString& Codigo, QString& Nome) { return TFornecedores::ObterRazaoSocial(Codigo.toInt(), Nome); },
        [](QString& Codigo, QString& Nome) {
            IBundlePtr dados;
            if (!TfrmDlgPesquisaForn::PesquisarComFiltro(
                    dados, QStringLiteral("ExibirFornecedores=True;ExibirFabricantes=True;ExibirTransportadores=True;"),
                    false))
                return false;
            Codigo = QString::number(dados->GetInteger(QStringLiteral("codigo")));
            Nome = dados->GetString(QStringLiteral("nome"));
            return true;
        },
        QStringLiteral("Clique aqui para pesquisar o fornecedor"));
}

// The return reason, by its code as stored.
TCampoPesquisa* CampoMotivo(QWidget* Pai, const char* Nome, int Tamanho) {
    auto* c = new TCampoPesquisa(
        Pai, QLatin1String(Nome), Tamanho, 0, QStringLiteral("Motivo não cadastrado"),
        [](QString& Codigo, QString& Nome) { return uRelatoriosDevolucoes::DescricaoMotivo(Codigo, Nome); },
        [](QString& Codigo, QString& Nome) {
            IBundlePtr dados;
            if (!TfrmDlgPesquisaMotivosDevolucoes::Pesquisar(dados)) return false;
            Codigo = dados->GetString(QStringLiteral("codigo"));
            Nome = dados->GetString(QStringLiteral("descricao"));
            return true;
        },
        QStringLiteral("Clique aqui para pesquisar o motivo"));
    c->edtCodigo->setToolTip(QStringLiteral("Informe o código do motivo ou pressione F3 para pesquisar"));
    return c;
}

TCampoPesquisa* CampoMotivoRMA(QWidget* Pai, const char* Nome, int Tamanho) {
    auto* c = new TCampoPesquisa(
        Pai, QLatin1String(Nome), Tamanho, 5, QStringLiteral("Motivo não cadastrado!"),
        [](QString& Codigo, QString& Nome) { return uRelatoriosDevolucoes::DescricaoMotivoRMA(Codigo.toInt(), Nome); },
        [](QString& Codigo, QString& Nome) {
            IBundlePtr dados;
            if (!TfrmDlgPesquisaRmaMotivos::Pesquisar(dados)) return false;
            Codigo = QString::number(dados->GetInteger(QStringLiteral("codigo")));
            Nome = dados->GetString(QStringLiteral("descricao"));
            return true;
        },
        QStringLiteral("Clique aqui para pesquisar o motivo"));
    c->edtCodigo->setToolTip(QStringLiteral("Informe o código do motivo ou pressione F3 para pesquisar"));
    return c;
}

// The product by its reference, barcode or code, as the company and the
// station identify products: Codigo becomes its code.
bool LocalizarProduto(QString& Codigo, QString& Nome) {
    TProdutos produtos;
    const QString texto = Codigo.trimmed().toUpper();
    if (!(Config && Config->GetReferenciaOuCodigo() && produtos.LocalizarPorReferencia(texto)) &&
        !(GetLocalConfig().GetUsarCodBarras() && produtos.LocalizarPorCodBarras(texto)) &&
        !produtos.LocalizarPorCodigo(texto))
        return false;
    Codigo = produtos.GetCodProduto().trimmed();
    Nome = produtos.GetDescricao();
    return true;
}

// The product field; it then holds the product's code.
TCampoPesquisa* CampoProduto(QWidget* Pai, const char* Nome) {
    auto* c = new TCampoPesquisa(
        Pai, QLatin1String(Nome), 14, 0, QStringLiteral("Produto não cadastrado"),
        &LocalizarProduto,
        [](QString& Codigo, QString& Nome) {
            IBundlePtr dados;
            if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7)) return false;
            Codigo = dados->GetString(QStringLiteral("codigo")).trimmed();
            Nome = dados->GetString(QStringLiteral("descricao"));
            return true;
        },
        QStringLiteral("Clique aqui para pesquisar o produto"));
    c->edtCodigo->setToolTip(QStringLiteral("Informe o código do produto ou pressione F3 para pesquisar"));
    return c;
}

// Numbers found by their search; leaving them looks nothing up.
TCampoPesquisa* CampoNumero(QWidget* Pai, const char* Nome, int Tamanho, std::function<bool(QString&)> Pesquisar,
                            const QString& Dica) {
    return new TCampoPesquisa(
        Pai, QLatin1String(Nome), Tamanho, Tamanho, QString(), nullptr,
        [Pesquisar](QString& Codigo, QString&) { return Pesquisar(Codigo); }, Dica);
}

bool PesquisarRMA(QString& Numero) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaRMA::PesquisarTodos(dados)) return false;
    Numero = QString::number(dados->GetInteger(QStringLiteral("numero")));
    return true;
}

bool PesquisarDevolucao(QString& Numero) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaDevolucoes::Pesquisar(dados, 0)) return false;
    Numero = QString::number(dados->GetInteger(QStringLiteral("numero")));
    return true;
}

bool PesquisarSolicitacao(QString& Numero) {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaSolicitacoesTroca::Pesquisar(dados)) return false;
    Numero = QString::number(dados->GetInteger(QStringLiteral("id")));
    return true;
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
    Cliente = CampoCliente(Corpo(), "edtCodCliente", 6);
    Motivo = CampoMotivo(Corpo(), "edtCodMotivo", 10);
    Produto = CampoProduto(Corpo(), "edtCodProduto");
    edtCodCliente = Cliente->edtCodigo;
    edtCodMotivo = Motivo->edtCodigo;
    edtCodProduto = Produto->edtCodigo;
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
    form->addRow(QStringLiteral("Cliente:"), Cliente->Linha());
    form->addRow(QStringLiteral("Motivo:"), Motivo->Linha());
    form->addRow(QStringLiteral("Produto: (Obs.: Deixe vazio para listar todos)"), Produto->Linha());
    form->addRow(QStringLiteral("Ordenar produtos por:"), cboOrdemProduto);
    form->addRow(QString(), cboTipoOrdemProduto);
    form->addRow(QStringLiteral("Ordenar devoluções por:"), cboOrdemDevolucao);
    form->addRow(QString(), cboTipoOrdemDevolucao);
    layout->insertLayout(1, form);
}

uRelatoriosDevolucoes::TFiltrosPorProduto TfrmDlgParamRelDevolucoesNoPeriodoPorProduto::Filtros() const {
    uRelatoriosDevolucoes::TFiltrosPorProduto f;
    Periodo(*fmePeriodo1, f.Inicio, f.Fim);
    f.Cliente = CodigoExistente(edtCodCliente, QStringLiteral("Cliente não cadastrado"));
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
                            {QStringLiteral("Troca"), QStringLiteral("Conserto"), QString::fromUtf8("Devolução")});
    Cliente = CampoCliente(Corpo(), "edtCodCliente", 7);
    Fornecedor = CampoFornecedor(Corpo(), "edtCodFornecedor", 7);
    Motivo = CampoMotivoRMA(Corpo(), "edtCodMotivo", 5);
    Produto = CampoProduto(Corpo(), "edtCodProduto");
    // Each search is open to those who may query its registry.
    Cliente->ExigirConsulta(QStringLiteral("CLIENTES"));
    Fornecedor->ExigirConsulta(QStringLiteral("FORNECEDORES"));
    Motivo->ExigirConsulta(QStringLiteral("RMA_MOTIVOS"));
    Produto->ExigirConsulta(QStringLiteral("PRODUTOS"));
    edtCodCliente = Cliente->edtCodigo;
    edtCodFornecedor = Fornecedor->edtCodigo;
    edtCodMotivo = Motivo->edtCodigo;
    edtCodProduto = Produto->edtCodigo;
    chkDetalhes = new QCheckBox(QStringLiteral("Exibir Detalhes"), Corpo());
    chkDetalhes->setObjectName(QStringLiteral("chkDetalhes"));
    form->addRow(QStringLiteral("Tipo de data"), cboTipoData);
    form->addRow(QStringLiteral("Status"), lstStatus);
    // Each filter is on while its box is ticked; a code left in an unticked
    // field filters nothing.
    const auto filtro = [this, form](QCheckBox*& Caixa, const char* Nome, const QString& Legenda, auto* Linha) {
        Caixa = new QCheckBox(Legenda, Corpo());
        Caixa->setObjectName(QLatin1String(Nome));
        form->addRow(Caixa, Linha);
    };
    filtro(chkFinalidade, "chkFinalidade", QStringLiteral("Finalidade"), cboFinalidade);
    filtro(chkCliente, "chkCliente", QStringLiteral("Cliente"), Cliente->Linha());
    filtro(chkFornecedor, "chkFornecedor", QStringLiteral("Fornecedor"), Fornecedor->Linha());
    filtro(chkMotivo, "chkMotivo", QStringLiteral("Motivo"), Motivo->Linha());
    filtro(chkProduto, "chkProduto", QStringLiteral("Produto"), Produto->Linha());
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
    if (chkFinalidade->isChecked()) f.Finalidade = QString::number(cboFinalidade->currentIndex() + 1);
    // A ticked filter needs a code that names something.
    const auto recusar = [](const char* Nome) {
        throw uAppCore::EValidationError(
            QStringLiteral("Informe um %1 válido ou desmarque o seu filtro e tente novamente").arg(QLatin1String(Nome)));
    };
    if (chkCliente->isChecked()) {
        f.Cliente = CodigoExistente(edtCodCliente, QStringLiteral("Informe um cliente válido ou desmarque o seu filtro e tente novamente"));
        if (f.Cliente <= 0) recusar("cliente");
    }
    if (chkFornecedor->isChecked()) {
        f.Fornecedor = CodigoExistente(
            edtCodFornecedor, QStringLiteral("Informe um fornecedor válido ou desmarque o seu filtro e tente novamente"), true);
        if (f.Fornecedor <= 0) recusar("fornecedor");
    }
    if (chkMotivo->isChecked()) {
        f.Motivo = edtCodMotivo->Text().trimmed().toInt();
        QString descricao;
        if (f.Motivo <= 0 || !uRelatoriosDevolucoes::DescricaoMotivoRMA(f.Motivo, descricao)) recusar("motivo");
    }
    if (chkProduto->isChecked()) {
        QString codigo = edtCodProduto->Text().trimmed(), descricao;
        if (codigo.isEmpty() || !LocalizarProduto(codigo, descricao)) recusar("produto");
        f.Produto = codigo;
    }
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
    cboTipoRel = Escolha(Corpo(), "cboTipoRel", {QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico")});
    Numero = CampoNumero(Corpo(), "edtNumero", 6, &PesquisarSolicitacao, QStringLiteral("Clique aqui para pesquisar a solicitação"));
    Cliente = CampoCliente(Corpo(), "edtCliente", 7);
    edtNumero = Numero->edtCodigo;
    edtCliente = Cliente->edtCodigo;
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
    form->addRow(QString::fromUtf8("Tipo Relatório:"), cboTipoRel);
    // Alt+N and Alt+C reach their fields; the "&" is no text of the label.
    for (const auto& [rotulo, linha, campo] :
         {std::tuple{QStringLiteral("&Número:"), Numero->Linha(), edtNumero},
          std::tuple{QStringLiteral("&Cliente:"), Cliente->Linha(), edtCliente}}) {
        auto* l = new QLabel(rotulo, Corpo());
        l->setBuddy(campo);
        form->addRow(l, linha);
    }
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
    f.Cliente = CodigoExistente(edtCliente, QString::fromUtf8("Informe um cliente válido e tente novamente"));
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
    Cliente = CampoCliente(Corpo(), "edtCodCliente", 6);
    Motivo = CampoMotivo(Corpo(), "edtCodMotivo", 10);
    Devolucao = CampoNumero(Corpo(), "edtNumDevolucao", 9, &PesquisarDevolucao,
                            QString::fromUtf8("Clique aqui para pesquisar a devolução"));
    RMA = CampoNumero(Corpo(), "edtNumRMA", 9, &PesquisarRMA, QStringLiteral("Clique aqui para pesquisar o RMA"));
    edtCodCliente = Cliente->edtCodigo;
    edtCodMotivo = Motivo->edtCodigo;
    edtNumDevolucao = Devolucao->edtCodigo;
    edtNumCredito = Codigo(Corpo(), "edtNumCredito", 9);
    edtNumRMA = RMA->edtCodigo;
    const QStringList direcoes = {QStringLiteral("Crescente"), QStringLiteral("Decrescente")};
    cboCampoOrdemMotivo = Escolha(Corpo(), "cboCampoOrdemMotivo", {QStringLiteral("Código"), QStringLiteral("Descrição")});
    cboCampoOrdemDevolucao = Escolha(Corpo(), "cboCampoOrdemDevolucao",
                                     {QStringLiteral("Número"), QStringLiteral("Código do cliente"),
                                      QStringLiteral("Nome do cliente"), QStringLiteral("Número do Crédito"),
                                      QStringLiteral("Número do RMA"), QStringLiteral("Valor")});
    cboTipoOrdemData = Escolha(Corpo(), "cboTipoOrdemData", direcoes);
    cboTipoOrdemMotivo = Escolha(Corpo(), "cboTipoOrdemMotivo", direcoes);
    cboTipoOrdemDevolucao = Escolha(Corpo(), "cboTipoOrdemDevolucao", direcoes);
    form->addRow(QStringLiteral("Cliente:"), Cliente->Linha());
    form->addRow(QStringLiteral("Motivo:"), Motivo->Linha());
    form->addRow(QStringLiteral("Nº Devolução:"), Devolucao->Linha());
    form->addRow(QStringLiteral("Nº Crédito:"), edtNumCredito);
    form->addRow(QStringLiteral("Nº RMA:"), RMA->Linha());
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
    f.Cliente = CodigoExistente(edtCodCliente, QStringLiteral("Cliente não cadastrado"));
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
