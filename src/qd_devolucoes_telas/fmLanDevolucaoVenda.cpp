#include "fmLanDevolucaoVenda.h"

#include "uBotaoPesquisa.h"

#include <ActnList.h>
#include <DBClient.h>
#include <DBGrids.h>
#include <Guard.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <dmNotas.h>
#include <uEnvioNFe.h>
#include <dmUsuarios.h>
#include <fmCadProdutos.h>
#include <fmDlgCadClienteSimplificado.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgPesquisaCliente.h>
#include <fmDlgPesquisaMotivosDevolucoes.h>
#include <fmDlgPesquisaNotas.h>
#include <fmDlgPesquisaRMA.h>
#include <repAuditoria.h>
#include <uAppCore.h>
#include <uValidacaoDevolucaoVenda.h>
#include <uAppCorePermissoes.h>

#include <QCheckBox>
#include <QComboBox>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using uPesquisaDocVenda::TCampoFiltroItens;

namespace fmLanDevolucaoVenda_impl {

const QLocale Brasil(QLocale::Portuguese, QLocale::Brazil);

// The columns of a grid: the field, its caption, its band and width.
struct TColunaGrade {
    const char* Campo;
    const char* Titulo;
    const char* Faixa;
    int Largura;
};

const char* const FxProduto = "Identificação do Produto";
const char* const FxQuantidade = "Quantidade";
const char* const FxCredito = "Crédito";
const char* const FxVendedor = "Vendedor";
const char* const FxCorretor = "Corretor";
const char* const FxDocumento = "Dados do Documento Fiscal ";

// In the order of the screen's enums of columns.
const TColunaGrade ColunasItens[] = {
    {"ACODPRODUTO", "Código", FxProduto, 70},
    {"DESCR_SERVICO", "Descrição", FxProduto, 230},
    {"QTDE_VENDIDA", "Vendida", FxQuantidade, 72},
    {"QTDE_DEVOLVIDA", "Devolvida", FxQuantidade, 72},
    {"QTDE_DISPONIVEL", "Disponível", FxQuantidade, 72},
    {"NQTDE", "Devolver", FxQuantidade, 72},
    {"NPRECO", "Preço", "", 78},
    {"BRUTO", "Bruto", "", 78},
    {"NVALORDESC", "Desconto", "", 78},
    {"FRETE", "Frete", "", 70},
    {"NSUBTOTAL", "Sub Total", "", 86},
    {"CREDITO_RESSARCIVEL", "Ressarcível", FxCredito, 86},
    {"CREDITO_NAO_RESSARCIVEL", "Não Ressarcível", FxCredito, 112},
    {"ACODVENDEDOR", "Código", FxVendedor, 52},
    {"NOME_VENDEDOR", "Nome", FxVendedor, 170},
    {"VR_COMISSAO_VEND_CALC", "Vr. Comissão", FxVendedor, 92},
    {"ACODCORRETOR", "Código", FxCorretor, 52},
    {"NOME_CORRETOR", "Nome", FxCorretor, 170},
    {"VR_COMISSAO_CORR_CALC", "Vr. Comissão", FxCorretor, 92},
    {"DOCUMENTO", "Documento", FxDocumento, 110},
    {"DVENDA", "Emissão", FxDocumento, 80},
    {"CHAVE_ACESSO", "Chave de acesso", FxDocumento, 330},
    {"OBSERVACOES", "Observação", "", 200},
    {"NOTA_ID", "Nota", "", 60},
    {"ITEM_ID", "Item", "", 50},
    {"NOTA_ITEM_ID", "Item da Nota", "", 90},
};

const TColunaGrade ColunasNotasItems[] = {
    {"BOTAO", " ", "", 60},
    {"ITEM_ID", "Item", FxProduto, 42},
    {"ACODPRODUTO", "Código", FxProduto, 70},
    {"DESCR_SERVICO", "Descrição", FxProduto, 260},
    {"QTDE_VENDIDA", "Vendida", FxQuantidade, 72},
    {"QTDE_DEVOLVIDA", "Devolvida", FxQuantidade, 72},
    {"QTDE_DISPONIVEL", "Disponível", FxQuantidade, 72},
    {"NPRECO", "Preço", "", 78},
    {"NVALORDESC", "Desconto", "", 78},
    {"FRETE", "Frete", "", 70},
    {"ACODVENDEDOR", "Código", FxVendedor, 52},
    {"NOME_VENDEDOR", "Nome", FxVendedor, 150},
    {"ACODCORRETOR", "Código", FxCorretor, 52},
    {"NOME_CORRETOR", "Nome", FxCorretor, 150},
    {"DOCUMENTO", "Documento", FxDocumento, 110},
    {"DVENDA", "Emissão", FxDocumento, 80},
    {"CHAVE_ACESSO", "Chave de acesso", FxDocumento, 330},
    {"NOTA_ID", "Nota", "", 60},
    {"ID", "Id", "", 60},
};

const TColunaGrade ColunasPgtos[] = {
    {"PGTO_ID", "Código", "Forma de pagamento", 60},
    {"DESCRICAO", "Descrição", "Forma de pagamento", 220},
    {"VALOR", "Valor", "Forma de pagamento", 90},
    {"E_RESSARCIVEL", "Ressarcível", "Forma de pagamento", 80},
    {"NSU", "NSU", "Dados do cartão", 140},
    {"NUM_AUT", "Autorização", "Dados do cartão", 110},
    {"NOME_POS", "Nome", "POS", 180},
    {"SERIAL_POS", "Serial", "POS", 140},
};

bool CampoDinheiro(const QByteArray& Campo) {
    return Campo == "NPRECO" || Campo == "BRUTO" || Campo == "NVALORDESC" || Campo == "FRETE" ||
           Campo == "NSUBTOTAL" || Campo.startsWith("CREDITO_") || Campo.startsWith("VR_COMISSAO") || Campo == "VALOR";
}
bool CampoQuantia(const QByteArray& Campo) { return Campo.startsWith("QTDE_") || Campo == "NQTDE"; }
bool CampoInteiro(const QByteArray& Campo) { return Campo == "NOTA_ID" || Campo == "ITEM_ID" || Campo == "NOTA_ITEM_ID" || Campo == "ID" || Campo == "IDX"; }

// The dataset of a grid's columns (money in Currency, quantities with three
// decimals), plus the list's index of each row and the sale line's status.
void CriarDados(TClientDataSet& Dados, const TColunaGrade* Colunas, int Total) {
    TFieldDefs& defs = Dados.FieldDefs();
    defs.Add(QStringLiteral("IDX"), ftInteger);
    defs.Add(QStringLiteral("ASTATUS"), ftString, 1);
    for (int i = 0; i < Total; ++i) {
        const QByteArray c(Colunas[i].Campo);
        const QString nome = QLatin1String(c);
        if (CampoDinheiro(c))
            defs.Add(nome, ftBCD, 2);
        else if (CampoQuantia(c))
            defs.Add(nome, ftFloat);
        else if (CampoInteiro(c))
            defs.Add(nome, ftInteger);
        else if (c == "DVENDA")
            defs.Add(nome, ftDateTime);
        else
            defs.Add(nome, ftString, c == "OBSERVACOES" ? 500 : c == "DESCR_SERVICO" ? 620 : 60);
    }
    Dados.CreateDataSet();
    for (int i = 0; i < Total; ++i) {
        const QByteArray c(Colunas[i].Campo);
        TField& f = Dados.FieldByName(QLatin1String(c));
        if (CampoDinheiro(c)) f.SetDisplayFormat(QStringLiteral("###,###,##0.00"));
        if (CampoQuantia(c)) f.SetDisplayFormat(QStringLiteral("#,##0.000"));
        if (c == "DVENDA") f.SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    }
}

void CriarColunas(TDBGrid& Grade, const TColunaGrade* Colunas, int Total) {
    TColumnsUpdate atualizacao(Grade.Columns());
    for (int i = 0; i < Total; ++i) {
        TColumn& c = Grade.Columns().Add(QLatin1String(Colunas[i].Campo), QString::fromUtf8(Colunas[i].Titulo));
        c.SetWidth(Colunas[i].Largura);
        c.SetFaixa(QString::fromUtf8(Colunas[i].Faixa));
        c.SetReadOnly(true);
    }
}

// A code of five digits, blank for none.
QString CodigoCinco(int Valor) { return Valor > 0 ? QStringLiteral("%1").arg(Valor, 5, 10, QLatin1Char('0')) : QString(); }

void DataOuNula(TField& Campo, TDateTime Valor) {
    if (Valor.Value() > 0)
        Campo.SetAsDateTime(Valor);
    else
        Campo.Clear();
}

// The line of its list the dataset's current row shows; -1 for none.
int IndiceDaLinha(const TClientDataSet& Dados) {
    if (!Dados.Active() || Dados.IsEmpty()) return -1;
    const TField& f = Dados.FieldByName(QStringLiteral("IDX"));
    return f.IsNull() ? -1 : f.AsInteger();
}

// A sale line cancelled (or, in the document's grid, used up) shows in salmon.
void Salmao(TCellStyle& Estilo) {
    Estilo.Background = QColor(0xFF, 0x80, 0x80);
    Estilo.Foreground = Qt::white;
}

// A field with its search button at its right.
QHBoxLayout* ComBotao(QWidget* Campo, QWidget* Botao) {
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    h->addWidget(Campo);
    h->addWidget(Botao);
    // A field of fixed width keeps its button beside it.
    if (Campo->maximumWidth() < QWIDGETSIZE_MAX) h->addStretch(1);
    return h;
}

// The grid that has the focus shows it in its titles.
void MarcarFoco(QTableView* Grade, bool Foco) {
    Grade->horizontalHeader()->setStyleSheet(Foco ? QStringLiteral("QHeaderView::section { background-color: #B3D8F2; }")
                                                  : QString());
}

}  // namespace fmLanDevolucaoVenda_impl

using namespace fmLanDevolucaoVenda_impl;

TfrmLanDevolucaoVenda::TfrmLanDevolucaoVenda(QWidget* Owner) : TfrmToolBarForm(Owner) { CriarComponentes(); }

TfrmLanDevolucaoVenda::~TfrmLanDevolucaoVenda() {
    // The station keeps the model searched and the filter's field for the
    // next opening; a configuration that cannot be written loses only that.
    try {
        uPesquisaDocVenda::TPreferenciasEstacao{cboModeloDocumento->currentIndex(), cboFiltroItens->currentIndex()}
            .Gravar(GetLocalConfig());
    } catch (...) {
    }
    DSDados.SetDataSet(nullptr);
    // The grids outlive the datasets they show: they let go of them first.
    for (TDBGrid* g : {dbgNotasItems, dbgNotasPgtos, dbgItems}) {
        g->OnGetCellStyle = nullptr;
        g->SetDataSource(nullptr);
    }
}

QString TfrmLanDevolucaoVenda::CampoItens(int Coluna) {
    return Coluna >= 0 && Coluna < TotalColunasItens ? QLatin1String(ColunasItens[Coluna].Campo) : QString();
}

QString TfrmLanDevolucaoVenda::CampoNotasItems(int Coluna) {
    return Coluna >= 0 && Coluna < TotalColunasNotasItems ? QLatin1String(ColunasNotasItems[Coluna].Campo)
                                                           : QString();
}

void TfrmLanDevolucaoVenda::CriarGrades(QWidget* Pai) {
    static_assert(std::size(ColunasItens) == TotalColunasItens);
    static_assert(std::size(ColunasNotasItems) == TotalColunasNotasItems);
    CriarDados(cdsNotasItems, ColunasNotasItems, TotalColunasNotasItems);
    CriarDados(cdsNotasPgtos, ColunasPgtos, int(std::size(ColunasPgtos)));
    CriarDados(cdsItems, ColunasItens, TotalColunasItens);
    cdsNotasItems.FieldByName(QStringLiteral("ITEM_ID")).SetDisplayFormat(QStringLiteral("000"));
    dsNotasItems.SetDataSet(&cdsNotasItems);
    dsNotasPgtos.SetDataSet(&cdsNotasPgtos);
    dsItems.SetDataSet(&cdsItems);
    const TDBGridOptions linhas =
        dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection;

    pgcDocVenda = new QTabWidget(Pai);
    pgcDocVenda->setObjectName(QStringLiteral("pgcDocVenda"));
    dbgNotasItems = new TDBGrid(pgcDocVenda, QStringLiteral("dbgNotasItems"));
    dbgNotasItems->SetOptions(linhas);
    dbgNotasItems->SetReadOnly(true);
    dbgNotasItems->SetDataSource(&dsNotasItems);
    CriarColunas(*dbgNotasItems, ColunasNotasItems, TotalColunasNotasItems);
    pgcDocVenda->addTab(dbgNotasItems, QStringLiteral("Itens do cupom (Ctrl+I)"));
    dbgNotasPgtos = new TDBGrid(pgcDocVenda, QStringLiteral("dbgNotasPgtos"));
    dbgNotasPgtos->SetOptions(linhas);
    dbgNotasPgtos->SetReadOnly(true);
    dbgNotasPgtos->SetDataSource(&dsNotasPgtos);
    CriarColunas(*dbgNotasPgtos, ColunasPgtos, int(std::size(ColunasPgtos)));
    pgcDocVenda->addTab(dbgNotasPgtos, QStringLiteral("Forma de pagamento (Ctrl+P)"));
    // A double click on either of the document's grids adds its current
    // line; so does a click on its "Incluir".
    for (TDBGrid* g : {dbgNotasItems, dbgNotasPgtos})
        Ligar(g, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { AdicionarItem(); });
    dbgNotasItems->OnCellClick = [this](TColumn& Coluna) {
        if (Coluna.FieldName() == QLatin1String("BOTAO") && !cdsNotasItems.IsEmpty()) Guard([this] { AdicionarItem(); });
    };

    dbgItems = new TDBGrid(Pai, QStringLiteral("dbgItems"));
    dbgItems->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgAlwaysShowSelection);
    dbgItems->SetDataSource(&dsItems);
    CriarColunas(*dbgItems, ColunasItens, TotalColunasItens);
    {
        TColumns& c = dbgItems->Columns();
        // The operator types the quantity and the line's observation only.
        c[colDevolver].SetReadOnly(false);
        c[colObservacao].SetReadOnly(false);
        for (int col : {colSubTotal, colRessarcivel, colNaoRessarcivel}) c[col].SetRodapeSoma();
    }
    // A quantity typed is worked out at once (a refusal keeps the one in
    // force) and its line shows its values; the other lines of its sale
    // share the credit anew, shown once the operator leaves the grid's
    // editors (made again under an open editor, they would drop its text).
    TField& qtde = cdsItems.FieldByName(QStringLiteral("NQTDE"));
    qtde.OnValidate = [this](TField& Campo) {
        if (FMostrando) return;
        CalcularQuantidade(IndiceItem(), Campo.AsFloat());
    };
    qtde.OnChange = [this](TField&) {
        if (FMostrando) return;
        const int i = IndiceItem();
        if (i < 0) return;
        FMostrando = true;
        const auto fim = qScopeGuard([this] { FMostrando = false; });
        EscreverLinha(i);
        FReexibir = true;
        QTimer::singleShot(0, this, [this] { ReexibirItens(); });
    };
    Ligar(dbgItems->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
          [this] { QTimer::singleShot(0, this, [this] { ReexibirItens(); }); });
    cdsItems.FieldByName(QStringLiteral("OBSERVACOES")).OnChange = [this](TField& Campo) {
        if (FMostrando) return;
        // As long as the line's column keeps it.
        if (const int i = IndiceItem(); i >= 0) FItens[i].Observacoes = Campo.AsString().trimmed().left(500);
    };
    dbgNotasItems->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        if (cdsNotasItems.FieldByName(QStringLiteral("ASTATUS")).AsString() == QLatin1String("C") ||
            cdsNotasItems.FieldByName(QStringLiteral("QTDE_DISPONIVEL")).AsFloat() <= 0.001)
            Salmao(Estilo);
    };
    dbgItems->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        if (cdsItems.FieldByName(QStringLiteral("ASTATUS")).AsString() == QLatin1String("C")) Salmao(Estilo);
    };
    for (TDBGrid* g : {dbgNotasItems, dbgItems}) {
        g->OnTitleClick = [g](TColumn& Coluna) { OrdenarPelaColuna(*g, Coluna); };
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

void TfrmLanDevolucaoVenda::CriarComponentes() {
    setObjectName(QStringLiteral("frmLanDevolucaoVenda"));
    SetCaption(QStringLiteral("Lançamento de Devolução de Venda"));
    SetChavePrograma(QStringLiteral("LAN_DEV_VENDA"));
    SetClientSize(1000, 640);
    // The record only keeps the toolbar's save and cancel live while a
    // return is being typed; the return itself lives in the lists below.
    auto* dados = new TClientDataSet(this);
    dados->FieldDefs().Add(QStringLiteral("CLIENTE_ID"), ftInteger);
    dados->CreateDataSet();
    DSDados.SetDataSet(dados);

    auto* painel = new QWidget(this);
    auto* v = new QVBoxLayout(painel);
    // Close margins and rows: the screen opens whole on 1366×768 under a title bar.
    v->setContentsMargins(12, 4, 12, 4);
    v->setSpacing(4);
    auto* g = new QGridLayout;
    v->addLayout(g);
    const auto rotulo = [painel](const QString& T) { return new QLabel(T, painel); };
    const auto edicao = [painel](const char* Nome, int Largura, int Max) {
        auto* e = new QLineEdit(painel);
        e->setObjectName(QLatin1String(Nome));
        if (Largura) e->setFixedWidth(Largura);
        if (Max) e->setMaxLength(Max);
        return e;
    };
    edtCpfCnpj = edicao("edtCpfCnpj", 150, 18);
    edtNomeCliente = edicao("edtNomeCliente", 0, 0);
    edtNomeCliente->setReadOnly(true);
    edtNomeCliente->setFocusPolicy(Qt::NoFocus);
    // The customer's whole name shows: the strip's spare width is his.
    edtNomeCliente->setMinimumWidth(260);
    g->setColumnStretch(1, 1);
    edtCodMotivo = edicao("edtCodMotivo", 50, 10);
    edtCodMotivo->setToolTip(QStringLiteral("Código do Motivo da Devolução"));
    edtCodMotivo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), edtCodMotivo));
    edtDescricaoMotivo = edicao("edtDescricaoMotivo", 0, 0);
    edtDescricaoMotivo->setReadOnly(true);
    edtDescricaoMotivo->setFocusPolicy(Qt::NoFocus);
    edtDescricaoMotivo->setMinimumWidth(190);
    g->addWidget(rotulo(QStringLiteral("CPF / CNPJ")), 0, 0);
    edtFone = edicao("edtFone", 130, 0);
    edtFone->setReadOnly(true);
    edtFone->setFocusPolicy(Qt::NoFocus);
    auto* titulosNome = new QHBoxLayout;
    titulosNome->addWidget(rotulo(QStringLiteral("Nome / Razão Social")), 1);
    auto* tituloFone = rotulo(QStringLiteral("Fone / Fax"));
    tituloFone->setFixedWidth(130);
    titulosNome->addWidget(tituloFone);
    g->addLayout(titulosNome, 0, 1);
    g->addWidget(rotulo(QStringLiteral("Motivo da devolução")), 0, 2);
    g->addWidget(rotulo(QStringLiteral("Número RMA")), 0, 3);
    edtNumRMA = edicao("edtNumRMA", 110, 10);
    edtNumRMA->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), edtNumRMA));
    spdFindCliente = NovoBotaoPesquisa(painel, QStringLiteral("spdFindCliente"), QStringLiteral("Pesquisar cliente (F3)"));
    spdFindMotivo = NovoBotaoPesquisa(painel, QStringLiteral("spdFindMotivo"), QStringLiteral("Pesquisar motivo (F3)"));
    spdFindRMA = NovoBotaoPesquisa(painel, QStringLiteral("spdFindRMA"), QStringLiteral("Pesquisar RMA (F3)"));
    Ligar(spdFindCliente, &QToolButton::clicked, this, [this] { PesquisarCliente(); });
    Ligar(spdFindMotivo, &QToolButton::clicked, this, [this] { PesquisarMotivo(); });
    Ligar(spdFindRMA, &QToolButton::clicked, this, [this] { PesquisarRMA(); });
    g->addLayout(ComBotao(edtCpfCnpj, spdFindCliente), 1, 0);
    auto* nome = new QHBoxLayout;
    nome->addWidget(edtNomeCliente, 1);
    nome->addWidget(edtFone);
    g->addLayout(nome, 1, 1);
    {
        auto* motivo = new QHBoxLayout;
        motivo->setSpacing(2);
        motivo->addWidget(edtCodMotivo);
        motivo->addWidget(spdFindMotivo);
        motivo->addWidget(edtDescricaoMotivo, 1);
        g->addLayout(motivo, 1, 2);
    }
    g->addLayout(ComBotao(edtNumRMA, spdFindRMA), 1, 3);
    Ligar(edtCpfCnpj, &QLineEdit::editingFinished, this, [this] { ClienteDigitado(true); });
    Ligar(edtNumRMA, &QLineEdit::editingFinished, this, [this] { RmaDigitado(); });
    Ligar(edtCodMotivo, &QLineEdit::editingFinished, this, [this] { MotivoDigitado(); });

    cboModeloDocumento = new QComboBox(painel);
    cboModeloDocumento->setObjectName(QStringLiteral("cboModeloDocumento"));
    cboModeloDocumento->addItems({QStringLiteral("Cupom Fiscal Eletrônico (CF-e)"),
                                  QStringLiteral("Cupom Fiscal Eletrônico ao Consumidor (NFC-e)"),
                                  QStringLiteral("Nota Fiscal Eletrônica (NF-e)"), QStringLiteral("Pedido")});
    cboModeloDocumento->setCurrentIndex(1);
    cboCampoDocFiscal = new QComboBox(painel);
    cboCampoDocFiscal->setObjectName(QStringLiteral("cboCampoDocFiscal"));
    cboCampoDocFiscal->addItems({QStringLiteral("Chave de acesso"), QStringLiteral("N° Documento / Série / PDV")});
    // Each field on a page of its own: the search takes only what is shown.
    pgcDocFiscal = new QStackedWidget(painel);
    pgcDocFiscal->setObjectName(QStringLiteral("pgcDocFiscal"));
    auto* pagChave = new QWidget(pgcDocFiscal);
    auto* pagNumero = new QWidget(pgcDocFiscal);
    edtFiltroChaveAcesso = edicao("edtFiltroChaveAcesso", 360, 44);
    edtFiltroChaveAcesso->setParent(pagChave);
    edtFiltroNumDocumento = edicao("edtFiltroNumDocumento", 100, 9);
    edtFiltroNumDocumento->setParent(pagNumero);
    edtFiltroNumDocumento->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtFiltroNumDocumento));
    Ligar(edtFiltroNumDocumento, &QLineEdit::editingFinished, this, [this] { FormatarNumero(); });
    cboFiltroNumSerie = new QComboBox(pagNumero);
    cboFiltroNumSerie->setObjectName(QStringLiteral("cboFiltroNumSerie"));
    cboFiltroNumSerie->setEditable(true);
    cboFiltroNumSerie->setInsertPolicy(QComboBox::NoInsert);
    cboFiltroNumSerie->setFixedWidth(110);
    cboFiltroNumSerie->lineEdit()->setMaxLength(21);
    cboFiltroNumSerie->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,21}")), cboFiltroNumSerie));
    edtNumCx = edicao("edtNumCx", 60, 3);
    edtNumCx->setParent(pagNumero);
    edtNumCx->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edtNumCx));
    auto* lblNumCx = new QLabel(QStringLiteral("N° Caixa"), pagNumero);
    {
        auto* c = new QGridLayout(pagChave);
        c->setContentsMargins(0, 0, 0, 0);
        c->addWidget(new QLabel(QStringLiteral("Chave de acesso"), pagChave), 0, 0);
        c->addWidget(edtFiltroChaveAcesso, 1, 0);
        auto* n = new QGridLayout(pagNumero);
        n->setContentsMargins(0, 0, 0, 0);
        n->addWidget(new QLabel(QStringLiteral("N° Documento"), pagNumero), 0, 0);
        n->addWidget(new QLabel(QStringLiteral("Série"), pagNumero), 0, 1);
        n->addWidget(lblNumCx, 0, 2);
        n->addWidget(edtFiltroNumDocumento, 1, 0);
        n->addWidget(cboFiltroNumSerie, 1, 1);
        n->addWidget(edtNumCx, 1, 2);
        n->setColumnStretch(3, 1);
    }
    // As wide as the key: the buttons stay beside the field, not at the edge.
    pgcDocFiscal->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pgcDocFiscal->addWidget(pagChave);
    pgcDocFiscal->addWidget(pagNumero);
    Ligar(cboCampoDocFiscal, &QComboBox::currentIndexChanged, pgcDocFiscal,
          [this](int I) { pgcDocFiscal->setCurrentIndex(std::max(0, I)); });
    // The cash desk and its caption only for a packing slip.
    Ligar(cboModeloDocumento, &QComboBox::currentIndexChanged, lblNumCx,
          [lblNumCx](int I) { lblNumCx->setVisible(I == static_cast<int>(TModeloDocVenda::Romaneio)); });
    Ligar(cboModeloDocumento, &QComboBox::currentIndexChanged, this, [this] { ConfigurarPesquisa(); });
    lblNumCx->setVisible(false);
    edtNumCx->setVisible(false);
    btnPesquisarCupom = new QPushButton(QStringLiteral("&Pesquisar"), painel);
    btnPesquisarCupom->setObjectName(QStringLiteral("btnPesquisarCupom"));
    btnPesquisarCupom->setToolTip(QStringLiteral("Clique aqui para pesquisar o cupom de acordo com os dados informados"));
    Ligar(btnPesquisarCupom, &QPushButton::clicked, this, [this] { PesquisarDocumento(); });
    g->addWidget(rotulo(QStringLiteral("Modelo de Documento (Ctrl+M)")), 2, 0);
    g->addWidget(rotulo(QStringLiteral("Tipo de Campo")), 2, 1);
    g->addWidget(cboModeloDocumento, 3, 0);
    g->addWidget(cboCampoDocFiscal, 3, 1, Qt::AlignLeft);
    // The field's page (its own captions over its edits) and the buttons
    // take the reason and RMA columns.
    auto* num = new QHBoxLayout;
    num->setSpacing(6);
    num->addWidget(pgcDocFiscal);
    spdFindCupomFiscal = NovoBotaoPesquisa(painel, QStringLiteral("spdFindCupomFiscal"),
                                           QStringLiteral("Pesquisar documentos do cliente (F3)"));
    Ligar(spdFindCupomFiscal, &QToolButton::clicked, this, [this] { PesquisarDocumentoVenda(); });
    // The buttons on the line of the edits, under the captions.
    auto* busca = new QVBoxLayout;
    busca->addStretch();
    auto* botoesBusca = new QHBoxLayout;
    botoesBusca->addWidget(spdFindCupomFiscal);
    botoesBusca->addWidget(btnPesquisarCupom);
    busca->addLayout(botoesBusca);
    num->addLayout(busca);
    num->addStretch(1);
    g->addLayout(num, 2, 2, 2, 2);

    v->addWidget(rotulo(QStringLiteral("PESQUISA DE CUPONS")));
    v->addLayout(CriarFiltroItens(painel));
    CriarGrades(painel);
    v->addWidget(pgcDocVenda, 2);
    auto* botoes = new QHBoxLayout;
    btnAdicionar = new QPushButton(QStringLiteral("Adicionar Item"), painel);
    btnAdicionar->setObjectName(QStringLiteral("btnAdicionar"));
    btnAdicionarTodos = new QPushButton(QStringLiteral("Adicionar &Todos os Itens (Ctrl+T)"), painel);
    btnAdicionarTodos->setObjectName(QStringLiteral("btnAdicionarTodos"));
    btnAdicionarTodos->setToolTip(QStringLiteral("Pressione Ctrl+T para adicionar todos os itens do cupom a devolução"));
    btnAdicionarTodos->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Ligar(btnAdicionar, &QPushButton::clicked, this, [this] { AdicionarItem(); });
    Ligar(btnAdicionarTodos, &QPushButton::clicked, this, [this] { AdicionarTodos(); });
    botoes->addWidget(btnAdicionar);
    botoes->addWidget(btnAdicionarTodos);
    botoes->addStretch();
    v->addLayout(botoes);

    v->addWidget(rotulo(QStringLiteral("Itens da Devolução (Ctrl+I)")));
    v->addWidget(dbgItems, 2);
    auto* rodape = new QHBoxLayout;
    btnExcluirItem = new QPushButton(QStringLiteral("Excluir"), painel);
    btnExcluirItem->setObjectName(QStringLiteral("btnExcluirItem"));
    Ligar(btnExcluirItem, &QPushButton::clicked, this, [this] { ExcluirItem(); });
    rodape->addWidget(btnExcluirItem);
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), painel);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    btnLimpar->setToolTip(QStringLiteral("Pressione Ctrl+L para limpar os itens da devolução"));
    Ligar(btnLimpar, &QPushButton::clicked, this, [this] { actLimpar->Execute(); });
    rodape->addWidget(btnLimpar);
    chkEmiteNFe = new QCheckBox(QStringLiteral("Emitir NF-e"), painel);
    chkEmiteNFe->setObjectName(QStringLiteral("chkEmiteNFe"));
    chkEmiteNFe->setEnabled(false);
    rodape->addWidget(chkEmiteNFe);
    rodape->addStretch();
    v->addLayout(rodape);
    pgcGeral = new QTabWidget(painel);
    pgcGeral->setObjectName(QStringLiteral("pgcGeral"));
    auto* observacoes = new QWidget(pgcGeral);
    observacoes->setObjectName(QStringLiteral("tsObservacoes"));
    auto* ho = new QHBoxLayout(observacoes);
    ho->setContentsMargins(0, 0, 0, 0);
    memObservacoes = new QPlainTextEdit(observacoes);
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    memObservacoes->setFixedHeight(48);
    ho->addWidget(memObservacoes, 1);
    lblObservacaoNFe = new QLabel(QStringLiteral("* A observação será incluída na NF-e, caso o motivo de devolução "
                                                 "esteja configurado pra emitir NF-e"),
                                  observacoes);
    lblObservacaoNFe->setObjectName(QStringLiteral("lblObservacaoNFe"));
    lblObservacaoNFe->setWordWrap(true);
    lblObservacaoNFe->setMaximumWidth(260);
    ho->addWidget(lblObservacaoNFe);
    pgcGeral->addTab(observacoes, QStringLiteral("Observações Gerais*"));
    auto* configuracoes = new QWidget(pgcGeral);
    configuracoes->setObjectName(QStringLiteral("tsConfiguracoes"));
    auto* hc = new QHBoxLayout(configuracoes);
    hc->setContentsMargins(4, 2, 4, 2);
    auto* grpComprovante = new QGroupBox(QStringLiteral("Impressão do comprovante de crédito"), configuracoes);
    auto* hv = new QHBoxLayout(grpComprovante);
    hv->setContentsMargins(6, 2, 6, 2);
    chkImprimirSaldo = new QCheckBox(QStringLiteral("Imprimir Saldo do Crédito"), grpComprovante);
    chkImprimirSaldo->setObjectName(QStringLiteral("chkImprimirSaldo"));
    chkMascararCPFCNPJ = new QCheckBox(QStringLiteral("Mascarar o CPF/CNPJ (Ex.: 99.***.***-99)"), grpComprovante);
    chkMascararCPFCNPJ->setObjectName(QStringLiteral("chkMascararCPFCNPJ"));
    hv->addWidget(chkImprimirSaldo);
    hv->addWidget(chkMascararCPFCNPJ);
    hc->addWidget(grpComprovante);
    auto* grpNFe = new QGroupBox(QStringLiteral("Emissão da NF-e de devolução"), configuracoes);
    auto* hn = new QHBoxLayout(grpNFe);
    hn->setContentsMargins(6, 2, 6, 2);
    chkEmiteNFeProprioNome = new QCheckBox(QStringLiteral("Emitir NF-e como destinatário o próprio emitente?"), grpNFe);
    chkEmiteNFeProprioNome->setObjectName(QStringLiteral("chkEmiteNFeProprioNome"));
    hn->addWidget(chkEmiteNFeProprioNome);
    hc->addWidget(grpNFe);
    hc->addStretch();
    pgcGeral->addTab(configuracoes, QStringLiteral("Configurações"));
    pgcGeral->setFixedHeight(memObservacoes->height() + pgcGeral->tabBar()->sizeHint().height() + 16);
    v->addWidget(pgcGeral);
    lblSituacao = new QLabel(painel);
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    v->addWidget(lblSituacao);
    AdicionarAoCorpo(painel);
    Ligar(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Novo) {
        if (Novo == dbgItems || Novo == dbgNotasItems) {
            MarcarFoco(dbgItems, Novo == dbgItems);
            MarcarFoco(dbgNotasItems, Novo == dbgNotasItems);
        }
        // Entering the return's grid: on the quantity to type.
        if (Novo == dbgItems && !cdsItems.IsEmpty())
            for (int c = 0; c < dbgItems->model()->columnCount(); ++c)
                if (dbgItems->Model().ColumnAt(c)->FieldName() == QLatin1String("NQTDE")) {
                    const int linha = std::max(0, dbgItems->Model().CurrentRow());
                    dbgItems->setCurrentIndex(dbgItems->model()->index(linha, c));
                }
    });
    CriarAcoesItens();
    CriarAcoesProduto();
    CriarAcoesFoco();

    // The note kept signed and waiting in a session of its own, committed
    // before the send; the answer is stored apart from any transaction here.
    EnviarNFe = [](int NotaId) {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        const EnvioNFe::TNotaPreparada nota = EnvioNFe::Preparar(s->Contexto(), NotaId);
        s->Commit();
        EnvioNFe::EnviarEGravar(nota);
    };
    ImprimirDanfe = [](int NotaId, bool Iex) {
        TNotas::ImprimirDANFE(NotaId, Iex, 1, 1, QString(), QStringLiteral("selecionar"));
    };
    EnviarEmailNFe = [](int NotaId) {
        TNotas::EnviarEmailNFe(NotaId, [](const QString& T, const QString& C, int F) { return MessageBox(T, C, F); });
    };
}

void TfrmLanDevolucaoVenda::FormCreate() {
    TfrmToolBarForm::FormCreate();
    // The company's choice for its vouchers; only a user with the right may
    // change it for one return.
    chkImprimirSaldo->setChecked(Config && Config->GetImpSaldoCreditoCompCredito());
    chkMascararCPFCNPJ->setChecked(Config && Config->GetMascararCPFCNPJCompCredito());
    FConfiguraComprovante =
        UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("CMP_CRD_CFG_IMP"));
    chkImprimirSaldo->setEnabled(FConfiguraComprovante);
    chkMascararCPFCNPJ->setEnabled(FConfiguraComprovante);
    FMotivos = uDevolucaoVenda::Motivos(TDBContext::Compartilhado(), CodigoEmpresaAtual());
    FRegra = uDevolucaoVenda::RegraArredondamento(TDBContext::Compartilhado(), CodigoEmpresaAtual());
    chkEmiteNFeProprioNome->setEnabled(false);
    // The recipient is a question only for a return that issues its note.
    Ligar(chkEmiteNFe, &QCheckBox::toggled, chkEmiteNFeProprioNome, [this](bool Emite) {
        chkEmiteNFeProprioNome->setEnabled(Emite);
    });
    // Whether this return issues its NF-e is the administrator's (code 0)
    // to change; everyone else follows the reason.
    FDecideNFe = UsuarioLogado && !UsuarioLogado->GetCodigo().isNull() && UsuarioLogado->GetCodigo().toInt() == 0;
    chkEmiteNFe->setVisible(FDecideNFe);
    for (int c : {colNotaId, colItemId, colNotaItemId}) dbgItems->Columns()[c].SetVisible(!FDecideNFe);
    for (int c : {colDocNotaId, colDocId}) dbgNotasItems->Columns()[c].SetVisible(!FDecideNFe);
    const bool romaneio = uDevolucaoVenda::PermiteRomaneio({}, CodigoEmpresaAtual());
    if (cboModeloDocumento->count() == static_cast<int>(TModeloDocVenda::Romaneio) && romaneio)
        cboModeloDocumento->addItem(QStringLiteral("Romaneio"));
    cboModeloDocumento->setToolTip(
        QStringLiteral("Escolha o modelo do documento que deseja pesquisar\r\n\r\nCupom Fiscal Eletrônico (CF-e)\r\n"
                       "Cupom Fiscal Eletrônico ao Consumidor (NFC-e)\r\nNota Fiscal Eletrônica (NF-e)") +
        (romaneio ? QStringLiteral("\r\nRomaneio") : QString()));
    // A remembered index the lists do not hold selects nothing: the screen
    // still opens.
    const auto preferencias = uPesquisaDocVenda::TPreferenciasEstacao::Ler(GetLocalConfig());
    cboModeloDocumento->setCurrentIndex(preferencias.ModeloDocumento < cboModeloDocumento->count()
                                            ? preferencias.ModeloDocumento
                                            : -1);
    ConfigurarPesquisa();
    NovaDevolucao();
    if (preferencias.CampoFiltroItens >= 0 && preferencias.CampoFiltroItens < cboFiltroItens->count())
        EscolherCampoFiltro(preferencias.CampoFiltroItens);
}

void TfrmLanDevolucaoVenda::NovaDevolucao() {
    FDoc = {};
    FItensDoc.clear();
    FItens.clear();
    FClienteId = 0;
    FRmaId = 0;
    edtNumRMA->clear();
    edtCpfCnpj->clear();
    edtNomeCliente->clear();
    edtFone->clear();
    edtCodMotivo->clear();
    FMotivoId = 0;
    AplicarMotivo(nullptr);
    edtFiltroChaveAcesso->clear();
    edtFiltroNumDocumento->clear();
    memObservacoes->clear();
    MostrarDocumento();
    // The return's lines of this sale show its lines' state as read now.
    MostrarItens();
    MostrarPagamentos();
    pgcDocVenda->setCurrentWidget(dbgNotasItems);
    MostrarItens();
    TDataSet* ds = DSDados.DataSet();
    if (ds->State() != dsInsert) ds->Append();
    edtCpfCnpj->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDevolucaoVenda::ClienteDigitado(bool OferecerCadastro) {
    const auto [codigo, nome] = uDevolucaoVenda::ClientePorCpfCnpj(TDBContext::Compartilhado(), edtCpfCnpj->text());
    FClienteId = codigo;
    edtNomeCliente->setText(codigo ? nome : QString());
    edtFone->setText(uDevolucaoVenda::FoneCliente(TDBContext::Compartilhado(), codigo));
    if (codigo || edtCpfCnpj->text().trimmed().isEmpty()) return;
    if (!OferecerCadastro)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Nenhum cliente cadastrado com o CPF/CNPJ informado"));
    // The question and the registration take the focus from the field,
    // which finishes its editing again: asked once.
    if (FOferecendoCadastro) return;
    FOferecendoCadastro = true;
    auto fim = qScopeGuard([this] { FOferecendoCadastro = false; });
    // A customer who comes back with goods may never have been registered
    // (a sale to an unnamed consumer): registered here, the return goes on.
    if (MessageBox(QStringLiteral("Cliente não cadastrado. Deseja cadastrá-lo agora?"), QStringLiteral("Erro"),
                   MB_YESNO | MB_ICONERROR) != IDYES)
        Abort();
    QString digitos = edtCpfCnpj->text();
    digitos.remove(QRegularExpression(QStringLiteral("\\D")));
    IBundlePtr cliente;
    if (!TfrmDlgCadClienteSimplificado::Cadastrar(cliente, digitos, false, true, false)) Abort();
    if (cliente) edtCpfCnpj->setText(cliente->GetString(QStringLiteral("cpf_cnpj")));
    ClienteDigitado(false);
}

void TfrmLanDevolucaoVenda::RmaDigitado() {
    const QString numero = edtNumRMA->text().trimmed();
    if (numero.isEmpty()) {
        FRmaId = 0;
        return;
    }
    if (!FClienteId && !edtCpfCnpj->text().trimmed().isEmpty()) ClienteDigitado();
    const uDevolucaoVenda::TRmaDevolucao rma = uDevolucaoVenda::ConferirRMA(
        TDBContext::Compartilhado(), CodigoEmpresaAtual(), numero.toLongLong(), FClienteId, FMotivoId);
    if (rma.Id == FRmaId) return;
    FRmaId = rma.Id;
    EscolherModelo(rma.Modelo());
    edtFiltroNumDocumento->clear();
    edtFiltroChaveAcesso->setText(rma.ChaveVenda);
    if (!rma.NotaVendaId || rma.ChaveVenda.isEmpty()) return;
    PesquisarDocumento();
    for (int i = 0; i < FItensDoc.size(); ++i) {
        const TItemDocVenda& item = FItensDoc[i];
        if (item.Produto != rma.Produto || item.NotaId != rma.NotaVendaId) continue;
        if (item.Disponivel() <= 0.0001)
            throw uAppCore::EValidationError(QStringLiteral("Não há quantidade disponível para devolução"));
        FItens << uDevolucaoVenda::CalcularLinha(item, std::min(1.0, item.Disponivel()), FDoc, FRegra);
        FItensDoc.removeAt(i);
        break;
    }
    MostrarDocumento();
    MostrarItens();
}

void TfrmLanDevolucaoVenda::PesquisarDocumento() {
    if (FMotivoId <= 0)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Informe o motivo da devolução e tente novamente"));
    if (!FClienteId) ClienteDigitado();
    if (!FClienteId) throw uAppCore::EValidationError(QStringLiteral("Informe um CPF ou CNPJ válido e tente novamente"));
    TFiltroDocVenda f;
    f.Modelo = static_cast<TModeloDocVenda>(cboModeloDocumento->currentIndex());
    // Only the chosen field counts: a key left typed does not steer a
    // search by number, nor a number one by key.
    f.PorChave = cboCampoDocFiscal->currentIndex() == 0;
    if (f.PorChave)
        f.Chave = edtFiltroChaveAcesso->text().trimmed();
    else {
        f.Numero = edtFiltroNumDocumento->text().trimmed().toInt();
        f.Serie = cboFiltroNumSerie->currentText().trimmed();
        f.Caixa = edtNumCx->text().trimmed().toInt();
    }
    TDocVenda doc = uDevolucaoVenda::PesquisarDocumento(TDBContext::Compartilhado(), CodigoEmpresaAtual(), f,
                                                        edtCpfCnpj->text());
    if (doc.EntregaDevolvida &&
        MessageBox(QStringLiteral("Atenção! A entrega referente a esta venda foi cancelada. A devolução deve ser total. "
                                  "Confirma?"),
                   QStringLiteral("Devolução por entrega devolvida"), MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    FDoc = doc;
    // A line already in the return is not offered again.
    FItensDoc.clear();
    for (const TItemDocVenda& i : FDoc.Itens) {
        const bool presente = std::any_of(FItens.cbegin(), FItens.cend(),
                                          [&](const TLinhaDevolucao& l) { return l.NotaItemId == i.Id; });
        if (!presente) FItensDoc << i;
    }
    MostrarDocumento();
    // The return's lines of this sale show its lines' state as read now.
    MostrarItens();
    MostrarPagamentos();
    pgcDocVenda->setCurrentWidget(dbgNotasItems);
    dbgNotasItems->setFocus(Qt::OtherFocusReason);
    cdsNotasItems.First();
    // The delivery came back: the whole sale returns at once.
    if (FDoc.EntregaDevolvida && !FItensDoc.isEmpty()) AdicionarTodos();
}

void TfrmLanDevolucaoVenda::Adicionar(const TItemDocVenda& Item) {
    if (Item.Disponivel() <= 0.0001)
        throw uAppCore::EValidationError(QStringLiteral("Não há quantidade disponível para devolução"));
    FItens << uDevolucaoVenda::CalcularLinha(Item, Item.Disponivel(), FDoc, FRegra);
}

void TfrmLanDevolucaoVenda::AdicionarItem() {
    const int linha = IndiceDoc();
    if (FItensDoc.isEmpty() || linha < 0)
        throw uAppCore::EValidationError(QStringLiteral("Nenhum item foi selecionado.\r\nVerifique e tente novamente"));
    Adicionar(FItensDoc[linha]);
    FItensDoc.removeAt(linha);
    MostrarDocumento();
    MostrarItens();
}

void TfrmLanDevolucaoVenda::AdicionarTodos() {
    if (FItensDoc.isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Nenhum item foi selecionado.\r\nVerifique e tente novamente"));
    QList<TItemDocVenda> restantes;
    for (const TItemDocVenda& i : FItensDoc) {
        if (i.Disponivel() > 0.0001 && i.Status != QLatin1String("C"))
            Adicionar(i);
        else
            restantes << i;
    }
    FItensDoc = restantes;
    MostrarDocumento();
    MostrarItens();
}

void TfrmLanDevolucaoVenda::ExcluirItem() {
    const int linha = IndiceItem();
    if (linha < 0) return;
    if (MessageBox(QStringLiteral("Confirma a exclusão do item?"), QStringLiteral("Devolução de venda"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    FItens.removeAt(linha);
    MostrarItens();
}

void TfrmLanDevolucaoVenda::Limpar() {
    FItens.clear();
    MostrarItens();
    // The document's lines that went into the return come back to its grid.
    if (FDoc.NotaId > 0)
        PesquisarDocumento();
    else
        cboModeloDocumento->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDevolucaoVenda::CriarAcoesItens() {
    auto acao = [this](const char* Nome, const QString& Legenda, const QKeySequence& Atalho,
                       std::function<void()> Executar, std::function<bool()> Habilitada) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Legenda);
        if (!Atalho.isEmpty()) a->SetShortCut(Atalho);
        a->OnExecute = [Executar](TAction&) { Executar(); };
        a->OnUpdate = [Habilitada](TAction& A) { A.SetEnabled(Habilitada()); };
        return a;
    };
    actAdicionar = acao("actAdicionar", QStringLiteral("Adicionar Item"), {}, [this] { AdicionarItem(); },
                        [this] { return !FItensDoc.isEmpty(); });
    actExcluirItem = acao("actExcluirItem", QStringLiteral("Excluir"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                          [this] { ExcluirItem(); },
                          [this] { return !FItens.isEmpty() && ActiveControl() == dbgItems; });
    actLimpar = acao("actLimpar", QStringLiteral("Limpar"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] { Limpar(); },
                     [this] { return !FItens.isEmpty(); });
    // The grids' menus: each offers its own action before the product's.
    dbgItems->addAction(actExcluirItem);
    for (TDBGrid* grade : {dbgNotasItems, dbgNotasPgtos}) grade->addAction(actAdicionar);
    dbgNotasPgtos->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TfrmLanDevolucaoVenda::QuantidadeDigitada(int Linha, const QString& Texto) {
    if (!dbgItems->Model().SetCurrentRow(Linha)) return;
    const int indice = IndiceItem();
    if (indice < 0) return;
    bool ok = false;
    double q = Brasil.toDouble(Texto.trimmed(), &ok);
    if (!ok) q = Texto.trimmed().toDouble(&ok);
    if (!ok) throw uAppCore::EValidationError(QStringLiteral("Quantidade inválida"));
    CalcularQuantidade(indice, q);
    MostrarItens();
}

void TfrmLanDevolucaoVenda::CalcularQuantidade(int Indice, double Qtde) {
    if (Indice < 0 || Indice >= FItens.size()) return;
    TLinhaDevolucao& l = FItens[Indice];
    // The sale line as loaded: what the line's values are worked out from.
    TItemDocVenda item;
    for (const TItemDocVenda& i : FDoc.Itens)
        if (i.Id == l.NotaItemId) item = i;
    if (item.Id != l.NotaItemId)
        throw uAppCore::EValidationError(QStringLiteral("Pesquise o documento do item novamente para alterar a quantidade"));
    const QString obs = l.Observacoes;
    l = uDevolucaoVenda::CalcularLinha(item, Qtde, FDoc, FRegra);
    l.Observacoes = obs;
}


void TfrmLanDevolucaoVenda::MostrarDocumento() {
    FMostrando = true;
    const auto fim = qScopeGuard([this] {
        cdsNotasItems.EnableControls();
        FMostrando = false;
    });
    const int atual = IndiceDoc();
    cdsNotasItems.DisableControls();
    cdsNotasItems.EmptyDataSet();
    const auto campo = static_cast<TCampoFiltroItens>(std::max(0, cboFiltroItens->currentIndex()));
    const auto f = [this](const char* Nome) -> TField& { return cdsNotasItems.FieldByName(QLatin1String(Nome)); };
    for (int indice = 0; indice < FItensDoc.size(); ++indice) {
        const TItemDocVenda& i = FItensDoc[indice];
        if (!uPesquisaDocVenda::AtendeFiltro(i, campo, edtFiltroItens->text())) continue;
        cdsNotasItems.Append();
        f("IDX").SetAsInteger(indice);
        f("ASTATUS").SetAsString(i.Status);
        f("BOTAO").SetAsString(QStringLiteral("Incluir"));
        f("ITEM_ID").SetAsInteger(i.ItemId);
        f("ACODPRODUTO").SetAsString(i.Produto);
        f("DESCR_SERVICO").SetAsString(i.Descricao);
        f("QTDE_VENDIDA").SetAsFloat(i.QtdeVendida);
        f("QTDE_DEVOLVIDA").SetAsFloat(i.QtdeDevolvida);
        f("QTDE_DISPONIVEL").SetAsFloat(i.Disponivel());
        f("NPRECO").SetAsCurrency(i.Preco);
        f("NVALORDESC").SetAsCurrency(i.Desconto);
        f("FRETE").SetAsCurrency(i.Frete);
        f("ACODVENDEDOR").SetAsString(CodigoCinco(FDoc.Vendedor));
        f("NOME_VENDEDOR").SetAsString(FDoc.NomeVendedor);
        f("ACODCORRETOR").SetAsString(CodigoCinco(FDoc.Corretor));
        f("NOME_CORRETOR").SetAsString(FDoc.NomeCorretor);
        f("DOCUMENTO").SetAsString(uDevolucaoVenda::DescricaoDocumento(FDoc));
        DataOuNula(f("DVENDA"), FDoc.DVenda);
        f("CHAVE_ACESSO").SetAsString(FDoc.Chave);
        f("NOTA_ID").SetAsInteger(i.NotaId);
        f("ID").SetAsInteger(i.Id);
        cdsNotasItems.Post();
    }
    if (atual < 0 || !cdsNotasItems.Locate(QStringLiteral("IDX"), atual)) cdsNotasItems.First();
    btnAdicionar->setEnabled(!FItensDoc.isEmpty());
    btnAdicionarTodos->setEnabled(!FItensDoc.isEmpty());
}

void TfrmLanDevolucaoVenda::MostrarItens() {
    FMostrando = true;
    FReexibir = false;
    // The operator stays in the column he was typing in.
    const QString campo = dbgItems->SelectedField() ? dbgItems->SelectedField()->FieldName() : QString();
    const auto fim = qScopeGuard([this, campo] {
        cdsItems.EnableControls();
        FMostrando = false;
        if (campo.isEmpty() || cdsItems.IsEmpty()) return;
        for (int c = 0; c < dbgItems->model()->columnCount(); ++c)
            if (dbgItems->Model().ColumnAt(c)->FieldName() == campo)
                dbgItems->setCurrentIndex(dbgItems->model()->index(std::max(0, dbgItems->Model().CurrentRow()), c));
    });
    uDevolucaoVenda::RepartirCredito(FItens);
    const int atual = IndiceItem();
    // An edit the grid left open is in the lines already (or was refused).
    if (cdsItems.State() == dsEdit || cdsItems.State() == dsInsert) cdsItems.Cancel();
    cdsItems.DisableControls();
    cdsItems.EmptyDataSet();
    for (int indice = 0; indice < FItens.size(); ++indice) {
        cdsItems.Append();
        EscreverLinha(indice);
        cdsItems.Post();
    }
    if (atual < 0 || !cdsItems.Locate(QStringLiteral("IDX"), atual)) cdsItems.First();
    btnExcluirItem->setEnabled(!FItens.isEmpty());
    btnLimpar->setEnabled(!FItens.isEmpty());
}

void TfrmLanDevolucaoVenda::EscreverLinha(int Indice) {
    const TLinhaDevolucao& l = FItens[Indice];
    const int indice = Indice;
    // A line whose sale line was cancelled since it came in shows in
    // salmon, as the document's grid shows that sale line.
    const bool cancelada = std::any_of(FDoc.Itens.cbegin(), FDoc.Itens.cend(), [&l](const TItemDocVenda& i) {
        return i.Id == l.NotaItemId && i.Status == QLatin1String("C");
    });
    // What the seller and the broker give back for the quantity, shown
    // truncated.
    const auto comissao = [](Currency Valor) { return TruncarDinheiro(Valor, 2); };
    const auto f = [this](const char* Nome) -> TField& { return cdsItems.FieldByName(QLatin1String(Nome)); };
    f("IDX").SetAsInteger(indice);
    f("ASTATUS").SetAsString(cancelada ? QStringLiteral("C") : QStringLiteral("E"));
    f("ACODPRODUTO").SetAsString(l.Produto);
    f("DESCR_SERVICO").SetAsString(l.Descricao);
    f("QTDE_VENDIDA").SetAsFloat(l.QtdeVendida);
    f("QTDE_DEVOLVIDA").SetAsFloat(l.QtdeDevolvida);
    f("QTDE_DISPONIVEL").SetAsFloat(l.QtdeVendida - l.QtdeDevolvida);
    f("NQTDE").SetAsFloat(l.Qtde);
    f("NPRECO").SetAsCurrency(l.Preco);
    f("BRUTO").SetAsCurrency(l.Bruto);
    f("NVALORDESC").SetAsCurrency(l.Desconto);
    f("FRETE").SetAsCurrency(l.Frete);
    f("NSUBTOTAL").SetAsCurrency(l.Total);
    f("CREDITO_RESSARCIVEL").SetAsCurrency(l.Ressarcivel);
    f("CREDITO_NAO_RESSARCIVEL").SetAsCurrency(l.NaoRessarcivel);
    f("ACODVENDEDOR").SetAsString(CodigoCinco(l.Vendedor));
    f("NOME_VENDEDOR").SetAsString(l.NomeVendedor);
    f("VR_COMISSAO_VEND_CALC").SetAsCurrency(comissao(l.ComissaoVend));
    f("ACODCORRETOR").SetAsString(CodigoCinco(l.Corretor));
    f("NOME_CORRETOR").SetAsString(l.NomeCorretor);
    f("VR_COMISSAO_CORR_CALC").SetAsCurrency(comissao(l.ComissaoCorr));
    f("DOCUMENTO").SetAsString(l.Documento);
    DataOuNula(f("DVENDA"), l.DataVenda);
    f("CHAVE_ACESSO").SetAsString(l.Chave);
    f("OBSERVACOES").SetAsString(l.Observacoes);
    f("NOTA_ID").SetAsInteger(l.NotaId);
    // The line's number in the return, as it is saved.
    f("ITEM_ID").SetAsInteger(indice + 1);
    f("NOTA_ITEM_ID").SetAsInteger(l.NotaItemId);
}

void TfrmLanDevolucaoVenda::ReexibirItens() {
    // Under an open editor (its widget has the focus) the editor's close
    // asks again.
    QWidget* foco = QApplication::focusWidget();
    if (!FReexibir || (foco && foco != dbgItems && dbgItems->isAncestorOf(foco))) return;
    MostrarItens();
}

TDevolucaoVenda TfrmLanDevolucaoVenda::Devolucao() const {
    TDevolucaoVenda d;
    d.Empresa = CodigoEmpresaAtual();
    d.ClienteId = FClienteId;
    d.CpfCnpj = edtCpfCnpj->text();
    d.MotivoId = FMotivoId;
    if (d.MotivoId > 0) d.ProprioNome = chkEmiteNFeProprioNome->isChecked();
    if (d.MotivoId > 0 && FDecideNFe) d.EmiteNFe = chkEmiteNFe->isChecked();
    if (FRmaId) d.RmaId = FRmaId;
    d.Observacoes = memObservacoes->toPlainText().trimmed();
    d.Itens = FItens;
    return d;
}

void TfrmLanDevolucaoVenda::Incluir() {
    if (!FItens.isEmpty() && MessageBox(QStringLiteral("Deseja realmente cancelar as alterações?"),
                                        QStringLiteral("Cancelar Alterações"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    NovaDevolucao();
}

// The whole return to the saver; a refusal raises and leaves every field
// as typed.
void TfrmLanDevolucaoVenda::Gravar() {
    const TDevolucaoVenda dev = Devolucao();
    TMotivoDevolucaoVenda motivo =
        dev.MotivoId > 0 ? uDevolucaoVenda::CarregarMotivo({}, CodigoEmpresaAtual(), dev.MotivoId) : TMotivoDevolucaoVenda();
    motivo.EmiteNFe = dev.EmiteNFe.value_or(motivo.EmiteNFe);
    uDevolucaoVenda::Validar(dev, motivo, uDevolucaoVenda::ProdutoDoRMA({}, CodigoEmpresaAtual(), dev.RmaId));
    // Only the NF-e e-mail is at stake here (the voucher's goes to the
    // customer's general address), and only where the company e-mails the XML.
    if (motivo.EmiteNFe && uValidacaoDevolucaoVenda::EnviaXmlPorEmail({}, CodigoEmpresaAtual()) &&
        !uValidacaoDevolucaoVenda::EmailValido({}, dev.CpfCnpj) &&
        MessageBox(QStringLiteral("O e-mail de NF-e do cliente (campo \"E-mail NF-e\" do cadastro) é inválido ou não "
                                  "está cadastrado\r\nIsso impossibilitará o envio do XML da NF-e pro cliente\r\n"
                                  "Deseja continuar mesmo assim?"),
                   QStringLiteral("Devolução de venda"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TGravacaoDevolucaoVenda g;
    g.EnviarNFe = EnviarNFe;
    const TResultadoDevolucao r = g.Gravar(dev);
    // The return is saved: a DANFE or e-mail that fails is told and ends there.
    Guard([&] {
        const uValidacaoDevolucaoVenda::TConclusao c =
            uValidacaoDevolucaoVenda::Conclusao({}, CodigoEmpresaAtual(), r, motivo, dev.CpfCnpj);
        if (c.ImprimirDanfe && ImprimirDanfe) ImprimirDanfe(r.NotaId, c.Iex);
        if (c.EnviarEmailNFe && EnviarEmailNFe) EnviarEmailNFe(r.NotaId);
    });
    const QString numero = QStringLiteral("%1").arg(r.Numero, 6, 10, QLatin1Char('0'));
    lblSituacao->setText(r.NFePendente
                             ? QStringLiteral("Devolução %1 gravada. NF-e de devolução pendente: %2").arg(numero, r.MotivoPendencia)
                             : QStringLiteral("Devolução %1 gravada.").arg(numero));
    if (AoEmitirComprovante) AoEmitirComprovante(r.Id);
    const bool aviso = r.NFePendente || !r.Aviso.isEmpty();
    if (!r.Aviso.isEmpty()) lblSituacao->setText(QStringLiteral("Devolução %1 gravada. %2").arg(numero, r.Aviso));
    MessageBox(r.NFePendente ? QStringLiteral("Devolução %1 gravada, mas a NF-e de devolução ficou pendente:\r\n%2")
                                   .arg(numero, r.MotivoPendencia)
               : aviso       ? QStringLiteral("Devolução %1 gravada.\r\n%2").arg(numero, r.Aviso)
                             : QStringLiteral("Operação executada com sucesso"),
               QStringLiteral("Devolução de venda"), MB_OK | (aviso ? MB_ICONWARNING : MB_ICONINFORMATION));
    const QString situacao = lblSituacao->text();
    DSDados.DataSet()->Cancel();
    NovaDevolucao();
    lblSituacao->setText(situacao);
}

bool TfrmLanDevolucaoVenda::ImprimirSaldo() const { return chkImprimirSaldo->isChecked(); }
bool TfrmLanDevolucaoVenda::MascararCpfCnpj() const { return chkMascararCPFCNPJ->isChecked(); }

bool TfrmLanDevolucaoVenda::Digitada() const {
    return !FItens.isEmpty() || FRmaId || !edtCpfCnpj->text().trimmed().isEmpty() || FMotivoId > 0 || !edtCodMotivo->text().trimmed().isEmpty() ||
           !edtNumRMA->text().trimmed().isEmpty() || !memObservacoes->toPlainText().trimmed().isEmpty();
}

void TfrmLanDevolucaoVenda::FormCloseQuery(bool& CanClose) {
    TDataSet* ds = DSDados.DataSet();
    if (!Digitada()) {
        if (ds) ds->Cancel();
        return;
    }
    switch (MessageBox(QStringLiteral("Há dados ainda não gravados. Quer gravá-los agora?"), QStringLiteral("Fechar"),
                       MB_YESNOCANCEL | MB_ICONWARNING)) {
        case IDYES:
            Gravar();  // a refusal raises: the screen stays with what was typed
            break;
        case IDNO:
            if (ds) ds->Cancel();
            break;
        default:
            CanClose = false;
    }
}

void TfrmLanDevolucaoVenda::Cancelar() {
    if (MessageBox(QStringLiteral("Deseja realmente cancelar as alterações?"), QStringLiteral("Cancelar Alterações"),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    DSDados.DataSet()->Cancel();
    NovaDevolucao();
}

int TfrmLanDevolucaoVenda::IndiceDoc() const {
    const int i = IndiceDaLinha(cdsNotasItems);
    return i < FItensDoc.size() ? i : -1;
}

int TfrmLanDevolucaoVenda::IndiceItem() const {
    const int i = IndiceDaLinha(cdsItems);
    return i < FItens.size() ? i : -1;
}


QHBoxLayout* TfrmLanDevolucaoVenda::CriarFiltroItens(QWidget* Pai) {
    auto* h = new QHBoxLayout;
    cboFiltroItens = new QComboBox(Pai);
    cboFiltroItens->setObjectName(QStringLiteral("cboFiltroItens"));
    cboFiltroItens->addItems({QStringLiteral("F4. Código"), QStringLiteral("F5. Referência"),
                              QStringLiteral("F6. Cód. Barras"), QStringLiteral("F7. Descrição")});
    cboFiltroItens->setToolTip(QStringLiteral("Pressione...\r\nF4 para filtrar pelo código;\r\nF5 para filtrar pela "
                                              "referência;\r\nF6 para filtrar pelo código de barras;\r\nF7 para filtrar "
                                              "pela descrição; "));
    edtFiltroItens = new QLineEdit(Pai);
    edtFiltroItens->setObjectName(QStringLiteral("edtFiltroItens"));
    btnLimparFiltroItens = new QPushButton(QStringLiteral("<-- Limpar (Esc)"), Pai);
    btnLimparFiltroItens->setObjectName(QStringLiteral("btnLimparFiltroItens"));
    Ligar(cboFiltroItens, &QComboBox::activated, this, [this](int Campo) { EscolherCampoFiltro(Campo); });
    Ligar(edtFiltroItens, &QLineEdit::textChanged, this, [this] { MostrarDocumento(); });
    Ligar(btnLimparFiltroItens, &QPushButton::clicked, this, [this] { LimparFiltroItens(); });
    h->addWidget(new QLabel(QStringLiteral("Filtrar itens (Ctrl+F)"), Pai));
    h->addWidget(cboFiltroItens);
    h->addWidget(edtFiltroItens, 1);
    h->addWidget(btnLimparFiltroItens);
    return h;
}

void TfrmLanDevolucaoVenda::EscolherCampoFiltro(int Campo) {
    const uPesquisaDocVenda::TFormatoFiltro formato = uPesquisaDocVenda::FormatoFiltro(Campo);
    cboFiltroItens->setCurrentIndex(Campo);
    edtFiltroItens->setMaxLength(formato.Tamanho);
    edtFiltroItens->setValidator(
        formato.SoDigitos ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtFiltroItens)
                          : nullptr);
    LimparFiltroItens();
}

void TfrmLanDevolucaoVenda::LimparFiltroItens() {
    if (edtFiltroItens->text().isEmpty())
        MostrarDocumento();
    else
        edtFiltroItens->clear();
}

void TfrmLanDevolucaoVenda::CriarAcoesProduto() {
    auto acao = [this](const char* Nome, const QString& Legenda, const QKeySequence& Atalho,
                       void (TfrmLanDevolucaoVenda::*Executar)()) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(Legenda);
        if (!Atalho.isEmpty()) a->SetShortCut(Atalho);
        a->OnExecute = [this, Executar](TAction&) {
            if (!ProdutoEmFoco().isEmpty()) (this->*Executar)();
        };
        // With the focus off both grids the actions keep their state.
        a->OnUpdate = [this](TAction& A) {
            QWidget* foco = ActiveControl();
            if (foco == dbgItems || foco == dbgNotasItems) A.SetEnabled(!ProdutoEmFoco().isEmpty());
        };
        for (TDBGrid* grade : {dbgItems, dbgNotasItems, dbgNotasPgtos}) grade->addAction(a);
        return a;
    };
    actAbrirCadProdutos = acao("actAbrirCadProdutos", QStringLiteral("Abrir Cadastro do Produto"), {},
                               &TfrmLanDevolucaoVenda::AbrirCadastroProduto);
    actAbrirAuditoriaProduto = acao("actAbrirAuditoriaProduto", QStringLiteral("Auditoria do Produto"), {},
                                    &TfrmLanDevolucaoVenda::AuditarProduto);
    actAbrirEstatisticasProduto =
        acao("actAbrirEstatisticasProduto", QStringLiteral("Estatisticas do Produto"),
             QKeySequence(Qt::CTRL | Qt::Key_F12), &TfrmLanDevolucaoVenda::EstatisticasProduto);
}

QString TfrmLanDevolucaoVenda::ProdutoEmFoco() const {
    QWidget* foco = ActiveControl();
    if (foco == dbgItems) {
        const int i = IndiceItem();
        return i < 0 ? QString() : FItens[i].Produto;
    }
    if (foco == dbgNotasItems) {
        const int i = IndiceDoc();
        return i < 0 ? QString() : FItensDoc[i].Produto;
    }
    return {};
}

void TfrmLanDevolucaoVenda::AbrirCadastroProduto() { TfrmCadProdutos::Exibir(ProdutoEmFoco()); }

void TfrmLanDevolucaoVenda::AuditarProduto() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("RAUDITORIA")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    TqrAuditoria::ImprimirDesdeImplantacao(ProdutoEmFoco(), CodigoEmpresaAtual());
}

void TfrmLanDevolucaoVenda::EstatisticasProduto() { TfrmDlgEstatisticaProduto::Exibir(ProdutoEmFoco()); }

void TfrmLanDevolucaoVenda::PesquisarCliente() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaCliente::Pesquisar(dados)) return;
    // A return is made out to a CPF/CNPJ: a customer without one cannot take it.
    const QString cpfCnpj = dados->GetString(QStringLiteral("cpf_cnpj"));
    if (cpfCnpj.isEmpty()) throw uAppCore::EValidationError(QStringLiteral("CPF/CNPJ do cliente não informado"));
    edtCpfCnpj->setText(cpfCnpj);
    ClienteDigitado();
}

void TfrmLanDevolucaoVenda::PesquisarMotivo() {
    IBundlePtr dados;
    if (!TfrmDlgPesquisaMotivosDevolucoes::Pesquisar(dados)) return;
    edtCodMotivo->setText(dados->GetString(QStringLiteral("codigo")).trimmed());
    MotivoDigitado();
}

void TfrmLanDevolucaoVenda::MotivoDigitado() {
    // The confirmations take the focus from the field, which finishes its
    // editing again: the reason is looked at once.
    if (FConferindoMotivo) return;
    const QString codigo = edtCodMotivo->text().trimmed();
    const TMotivoDevolucaoVenda* atual = nullptr;
    for (const TMotivoDevolucaoVenda& m : FMotivos)
        if (m.Id == FMotivoId) atual = &m;
    if (atual && uDevolucaoVenda::MotivoDoCodigo({*atual}, codigo)) return;  // the same reason
    if (codigo.isEmpty()) {
        FMotivoId = 0;
        AplicarMotivo(nullptr);
        return;
    }
    const TMotivoDevolucaoVenda* m = uDevolucaoVenda::MotivoDoCodigo(FMotivos, codigo);
    if (!m) {
        // One registered since the screen opened.
        FMotivos = uDevolucaoVenda::Motivos(TDBContext::Compartilhado(), CodigoEmpresaAtual());
        for (const TMotivoDevolucaoVenda& r : FMotivos)
            if (r.Id == FMotivoId) atual = &r;
        m = uDevolucaoVenda::MotivoDoCodigo(FMotivos, codigo);
    }
    if (!m) throw uAppCore::ERecNotFoundError(QStringLiteral("Motivo não cadastrado"));
    FConferindoMotivo = true;
    auto fim = qScopeGuard([this] { FConferindoMotivo = false; });
    // A reason that will not do all of a return's work is confirmed, each
    // point in turn; a "Não" puts the previous reason back.
    for (const QString& aviso : uDevolucaoVenda::AvisosDoMotivo(*m))
        if (MessageBox(aviso, QStringLiteral("Devolução de vendas"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            edtCodMotivo->setText(atual ? atual->Codigo : QString());
            return;
        }
    FMotivoId = m->Id;
    edtCodMotivo->setText(m->Codigo);
    AplicarMotivo(m);
}

void TfrmLanDevolucaoVenda::AplicarMotivo(const TMotivoDevolucaoVenda* Motivo) {
    edtDescricaoMotivo->setText(Motivo ? Motivo->Descricao : QString());
    edtDescricaoMotivo->setToolTip(Motivo ? uDevolucaoVenda::DicaDoMotivo(*Motivo) : QString());
    // Each reason brings its note type's recipient, for the operator to keep
    // or change on "Configurações".
    chkEmiteNFeProprioNome->setChecked(Motivo && Motivo->ProprioNome);
    {
        // The reason's choice, which the administrator may overturn.
        const QSignalBlocker bloqueio(chkEmiteNFe);
        chkEmiteNFe->setChecked(Motivo && Motivo->EmiteNFe);
    }
    chkEmiteNFe->setEnabled(Motivo);
    chkEmiteNFeProprioNome->setEnabled(Motivo && Motivo->EmiteNFe);
    // A reason that gives no credit has no balance to print, nor credit to
    // show on the lines.
    const bool credito = !Motivo || Motivo->GeraCredito;
    chkImprimirSaldo->setEnabled(FConfiguraComprovante && credito);
    chkMascararCPFCNPJ->setEnabled(FConfiguraComprovante && credito);
    dbgItems->Columns()[colRessarcivel].SetVisible(credito);
    dbgItems->Columns()[colNaoRessarcivel].SetVisible(credito);
}

void TfrmLanDevolucaoVenda::PesquisarRMA() {
    if (!FClienteId && !edtCpfCnpj->text().trimmed().isEmpty()) ClienteDigitado();
    IBundlePtr dados;
    if (!TfrmDlgPesquisaRMA::Pesquisar(FClienteId, dados)) return;
    edtNumRMA->setText(QString::number(dados->GetInteger(QStringLiteral("numero"))));
    RmaDigitado();
}

// The customer's fiscal sales of the last 30 days; the chosen one names the
// document by its key (by number and series when it has none).
void TfrmLanDevolucaoVenda::PesquisarDocumentoVenda() {
    if (!FClienteId && !edtCpfCnpj->text().trimmed().isEmpty()) ClienteDigitado();
    constexpr int Romaneio = 1 << 0, NFe = 1 << 4, CFe = 1 << 16, NFCe = 1 << 17, Emitidas = 1 << 14,
                  Periodo = 1 << 18;
    // Packing slips only where the company issues them.
    const bool romaneios = cboModeloDocumento->count() > static_cast<int>(TModeloDocVenda::Romaneio);
    IBundlePtr dados;
    if (!TfrmDlgPesquisaNotaSaida::PesquisarPorCliente(dados, FClienteId ? QVariant(FClienteId) : QVariant(),
                                                       NFe | CFe | NFCe | Emitidas | Periodo |
                                                           (romaneios ? Romaneio : 0)))
        return;
    // The note's columns come as the query gave them; the device serial as text.
    const auto coluna = [&](const char* Nome) { return dados->GetVariant(QLatin1String(Nome)).toString().trimmed(); };
    const QString modelo = coluna("modelo");
    const auto filtro = uPesquisaDocVenda::FiltroDaNota(
        modelo, coluna("chave_acesso"), coluna("documento").toInt(),
        modelo == QLatin1String("59") ? dados->GetString(QStringLiteral("num_serie_mfe")) : coluna("serie"),
        coluna("sestacao").toInt());
    if (!filtro) return;
    EscolherModelo(filtro->Modelo);
    // Only the chosen note's field is filled; the other's edits stay as typed.
    const bool porChave = filtro->BuscaPorChave();
    cboCampoDocFiscal->setCurrentIndex(porChave ? 0 : 1);
    if (porChave)
        edtFiltroChaveAcesso->setText(filtro->Chave);
    else {
        edtFiltroNumDocumento->setText(filtro->Numero ? QString::number(filtro->Numero) : QString());
        FormatarNumero();
        cboFiltroNumSerie->setEditText(filtro->Serie);
    }
    edtNumCx->setText(filtro->Caixa ? QString::number(filtro->Caixa) : QString());
    btnPesquisarCupom->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDevolucaoVenda::ConfigurarPesquisa() {
    const auto modelo = static_cast<TModeloDocVenda>(cboModeloDocumento->currentIndex());
    const bool romaneio = modelo == TModeloDocVenda::Romaneio;
    FormatarNumero();
    CarregarSeries();
    edtNumCx->setVisible(romaneio);
    // A packing slip has no access key: only its number names it.
    cboCampoDocFiscal->setCurrentIndex(romaneio ? 1 : 0);
    cboCampoDocFiscal->setEnabled(!romaneio);
}

void TfrmLanDevolucaoVenda::EscolherModelo(TModeloDocVenda Modelo) {
    if (cboModeloDocumento->currentIndex() == static_cast<int>(Modelo))
        ConfigurarPesquisa();
    else
        cboModeloDocumento->setCurrentIndex(static_cast<int>(Modelo));
}

int TfrmLanDevolucaoVenda::DigitosNumero() const {
    const auto modelo = static_cast<TModeloDocVenda>(cboModeloDocumento->currentIndex());
    return modelo == TModeloDocVenda::NFCe || modelo == TModeloDocVenda::NFe ? 9 : 6;
}

void TfrmLanDevolucaoVenda::FormatarNumero() {
    // The value is kept across a change of model; the length follows it.
    const QString texto = edtFiltroNumDocumento->text().trimmed();
    const int digitos = DigitosNumero();
    edtFiltroNumDocumento->setMaxLength(digitos);
    if (!texto.isEmpty())
        edtFiltroNumDocumento->setText(QStringLiteral("%1").arg(texto.toLongLong(), digitos, 10, QLatin1Char('0')));
}

void TfrmLanDevolucaoVenda::CarregarSeries() {
    cboFiltroNumSerie->clear();
    const int modelo = cboModeloDocumento->currentIndex();
    if (modelo < 0) return;
    cboFiltroNumSerie->addItems(uPesquisaDocVenda::Series({}, CodigoEmpresaAtual(), static_cast<TModeloDocVenda>(modelo)));
    if (cboFiltroNumSerie->count()) cboFiltroNumSerie->setCurrentIndex(0);
}

void TfrmLanDevolucaoVenda::MostrarPagamentos() {
    cdsNotasPgtos.DisableControls();
    const auto fim = qScopeGuard([this] { cdsNotasPgtos.EnableControls(); });
    cdsNotasPgtos.EmptyDataSet();
    const auto f = [this](const char* Nome) -> TField& { return cdsNotasPgtos.FieldByName(QLatin1String(Nome)); };
    for (int i = 0; i < FDoc.Pagamentos.size(); ++i) {
        const TPagamentoDocVenda& p = FDoc.Pagamentos[i];
        cdsNotasPgtos.Append();
        f("IDX").SetAsInteger(i);
        f("PGTO_ID").SetAsString(p.Forma);
        f("DESCRICAO").SetAsString(p.Descricao);
        f("VALOR").SetAsCurrency(p.Valor);
        f("E_RESSARCIVEL").SetAsString(p.Ressarcivel ? QStringLiteral("Sim") : QStringLiteral("Não"));
        f("NSU").SetAsString(p.Nsu);
        f("NUM_AUT").SetAsString(p.Autorizacao);
        f("NOME_POS").SetAsString(p.Pos);
        f("SERIAL_POS").SetAsString(p.SerialPos);
        cdsNotasPgtos.Post();
    }
    cdsNotasPgtos.First();
}

void TfrmLanDevolucaoVenda::CriarAcoesFoco() {
    auto acao = [this](const char* Nome, std::function<void()> Executar) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->OnExecute = [Executar](TAction&) { Executar(); };
        return a;
    };
    actFocoNotasItems = acao("actFocoNotasItems", [this] {
        QWidget* foco = ActiveControl();
        pgcDocVenda->setCurrentWidget(dbgNotasItems);
        (foco == dbgNotasItems ? dbgItems : dbgNotasItems)->setFocus(Qt::ShortcutFocusReason);
    });
    actFocoPesquisaCupom =
        acao("actFocoPesquisaCupom", [this] { cboModeloDocumento->setFocus(Qt::ShortcutFocusReason); });
    actFocoFormasPgto = acao("actFocoFormasPgto", [this] {
        pgcDocVenda->setCurrentWidget(dbgNotasPgtos);
        dbgNotasPgtos->setFocus(Qt::ShortcutFocusReason);
    });
    actFocoFiltroProdutos =
        acao("actFocoFiltroProdutos", [this] { edtFiltroItens->setFocus(Qt::ShortcutFocusReason); });
}

void TfrmLanDevolucaoVenda::FormKeyDown(Word& Key, TShiftState Shift) {
    QWidget* foco = ActiveControl();
    const bool noFiltro = foco == edtFiltroItens || foco == cboFiltroItens;
    if (Key == VK_F3 && Shift == 0) {
        void (TfrmLanDevolucaoVenda::*busca)() =
            foco == edtCpfCnpj  ? &TfrmLanDevolucaoVenda::PesquisarCliente
            : foco == edtCodMotivo ? &TfrmLanDevolucaoVenda::PesquisarMotivo
            : foco == edtNumRMA ? &TfrmLanDevolucaoVenda::PesquisarRMA
            : foco == edtFiltroChaveAcesso || foco == edtFiltroNumDocumento || foco == cboFiltroNumSerie ||
                    foco == cboFiltroNumSerie->lineEdit()
                ? &TfrmLanDevolucaoVenda::PesquisarDocumentoVenda
                : nullptr;
        if (busca) {
            Key = 0;
            (this->*busca)();
            return;
        }
    }
    if (noFiltro && Shift == 0 && Key >= VK_F4 && Key <= VK_F7) {
        const int campo = Key - VK_F4;
        Key = 0;
        EscolherCampoFiltro(campo);
        return;
    }
    if (noFiltro && Shift == 0 && Key == VK_ESCAPE) {
        Key = 0;
        LimparFiltroItens();
        return;
    }
    if (Shift == ssCtrl && foco == dbgNotasItems && (Key == VK_RETURN)) {
        Key = 0;
        actAdicionar->Execute();
        return;
    }
    if (Shift == ssCtrl) {
        const std::pair<Word, TAction*> focos[] = {{'I', actFocoNotasItems},
                                                   {'M', actFocoPesquisaCupom},
                                                   {'P', actFocoFormasPgto},
                                                   {'F', actFocoFiltroProdutos}};
        for (const auto& [tecla, acao] : focos)
            if (Key == tecla) {
                Key = 0;
                acao->Execute();
                return;
            }
    }
    TfrmToolBarForm::FormKeyDown(Key, Shift);
}
