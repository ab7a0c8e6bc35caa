#include "fmLanDevolucaoVenda.h"

#include <DBClient.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <dmNotas.h>
#include <uAppCore.h>
#include <uValidacaoDevolucaoVenda.h>

#include <QComboBox>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fmLanDevolucaoVenda_impl {

const QLocale Brasil(QLocale::Portuguese, QLocale::Brazil);

QString Reais(Currency Valor) { return Brasil.toString(Valor.ToDouble(), 'f', 2); }
QString Qtde(double Valor) { return Brasil.toString(Valor, 'f', 3); }

QTableWidgetItem* Celula(const QString& Texto, bool Numero = true, bool Editavel = false) {
    auto* c = new QTableWidgetItem(Texto);
    if (Numero) c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!Editavel) c->setFlags(c->flags() & ~Qt::ItemIsEditable);
    return c;
}

// Columns of one width but the description's, which takes the rest.
QTableWidget* Grade(QWidget* Pai, const char* Nome, const QStringList& Titulos, int ColunaDescricao) {
    auto* g = new QTableWidget(0, Titulos.size(), Pai);
    g->setObjectName(QLatin1String(Nome));
    g->setHorizontalHeaderLabels(Titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setDefaultSectionSize(82);
    g->horizontalHeader()->setSectionResizeMode(ColunaDescricao, QHeaderView::Stretch);
    return g;
}

}  // namespace fmLanDevolucaoVenda_impl

using namespace fmLanDevolucaoVenda_impl;

TfrmLanDevolucaoVenda::TfrmLanDevolucaoVenda(QWidget* Owner) : TfrmToolBarForm(Owner) { CriarComponentes(); }

TfrmLanDevolucaoVenda::~TfrmLanDevolucaoVenda() { DSDados.SetDataSet(nullptr); }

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
    v->setContentsMargins(12, 8, 12, 8);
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
    cboMotivo = new QComboBox(painel);
    cboMotivo->setObjectName(QStringLiteral("cboMotivo"));
    cboMotivo->setMinimumWidth(220);
    g->addWidget(rotulo(QStringLiteral("CPF / CNPJ")), 0, 0);
    g->addWidget(rotulo(QStringLiteral("Nome / Razão Social")), 0, 1);
    g->addWidget(rotulo(QStringLiteral("Motivo da devolução")), 0, 2);
    g->addWidget(rotulo(QStringLiteral("Número RMA")), 0, 3);
    edtNumRMA = edicao("edtNumRMA", 110, 10);
    edtNumRMA->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,10}")), edtNumRMA));
    g->addWidget(edtCpfCnpj, 1, 0);
    g->addWidget(edtNomeCliente, 1, 1);
    g->addWidget(cboMotivo, 1, 2);
    g->addWidget(edtNumRMA, 1, 3);
    Ligar(edtCpfCnpj, &QLineEdit::editingFinished, this, [this] { ClienteDigitado(); });
    Ligar(edtNumRMA, &QLineEdit::editingFinished, this, [this] { RmaDigitado(); });

    cboModeloDocumento = new QComboBox(painel);
    cboModeloDocumento->setObjectName(QStringLiteral("cboModeloDocumento"));
    cboModeloDocumento->addItems({QStringLiteral("Cupom Fiscal Eletrônico (CF-e)"),
                                  QStringLiteral("Cupom Fiscal Eletrônico ao Consumidor (NFC-e)"),
                                  QStringLiteral("Nota Fiscal Eletrônica (NF-e)"), QStringLiteral("Pedido")});
    cboModeloDocumento->setCurrentIndex(1);
    cboModeloDocumento->setToolTip(QStringLiteral("Escolha o modelo do documento que deseja pesquisar"));
    edtFiltroChaveAcesso = edicao("edtFiltroChaveAcesso", 360, 44);
    edtFiltroNumDocumento = edicao("edtFiltroNumDocumento", 100, 10);
    edtFiltroSerie = edicao("edtFiltroSerie", 110, 21);
    edtNumCx = edicao("edtNumCx", 50, 3);
    edtNumCx->setPlaceholderText(QStringLiteral("N° Caixa"));
    edtNumCx->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), edtNumCx));
    edtNumCx->setVisible(false);
    // A packing slip is named by its number, series and cash desk, never by a key.
    Ligar(cboModeloDocumento, &QComboBox::currentIndexChanged, this, [this](int I) {
        const bool romaneio = I == static_cast<int>(TModeloDocVenda::Romaneio);
        edtNumCx->setVisible(romaneio);
        edtFiltroChaveAcesso->setEnabled(!romaneio);
    });
    btnPesquisarCupom = new QPushButton(QStringLiteral("&Pesquisar"), painel);
    btnPesquisarCupom->setObjectName(QStringLiteral("btnPesquisarCupom"));
    btnPesquisarCupom->setToolTip(QStringLiteral("Clique aqui para pesquisar o cupom de acordo com os dados informados"));
    Ligar(btnPesquisarCupom, &QPushButton::clicked, this, [this] { PesquisarDocumento(); });
    g->addWidget(rotulo(QStringLiteral("Modelo de Documento (Ctrl+M)")), 2, 0);
    g->addWidget(rotulo(QStringLiteral("Chave de acesso")), 2, 1);
    auto* rotNum = new QHBoxLayout;
    rotNum->addWidget(rotulo(QStringLiteral("N° Documento")));
    rotNum->addWidget(rotulo(QStringLiteral("Série")));
    auto* lblNumCx = rotulo(QStringLiteral("N° Caixa"));
    lblNumCx->setVisible(false);
    rotNum->addWidget(lblNumCx);
    rotNum->addStretch();
    // Each caption over its own edit.
    for (int i = 0; i < 3; ++i) rotNum->itemAt(i)->widget()->setFixedWidth(i == 2 ? 50 : i == 1 ? 110 : 100);
    Ligar(cboModeloDocumento, &QComboBox::currentIndexChanged, lblNumCx,
          [lblNumCx](int I) { lblNumCx->setVisible(I == static_cast<int>(TModeloDocVenda::Romaneio)); });
    g->addLayout(rotNum, 2, 2);
    g->addWidget(cboModeloDocumento, 3, 0);
    g->addWidget(edtFiltroChaveAcesso, 3, 1);
    auto* num = new QHBoxLayout;
    num->addWidget(edtFiltroNumDocumento);
    num->addWidget(edtFiltroSerie);
    num->addWidget(edtNumCx);
    num->addWidget(btnPesquisarCupom);
    g->addLayout(num, 3, 2);

    v->addWidget(rotulo(QStringLiteral("PESQUISA DE CUPONS - Itens do cupom (Ctrl+I)")));
    dbgNotasItems = Grade(painel, "dbgNotasItems",
                          {QStringLiteral("Item"), QStringLiteral("Código"), QStringLiteral("Descrição"),
                           QStringLiteral("Vendida"), QStringLiteral("Devolvida"), QStringLiteral("Disponível"),
                           QStringLiteral("Preço"), QStringLiteral("Desconto"), QStringLiteral("Frete")},
                          2);
    dbgNotasItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Ligar(dbgNotasItems, &QTableWidget::cellDoubleClicked, this, [this](int, int) { AdicionarItem(); });
    v->addWidget(dbgNotasItems, 2);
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
    dbgItems = Grade(painel, "dbgItems",
                     {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Devolver"),
                      QStringLiteral("Preço"), QStringLiteral("Bruto"), QStringLiteral("Desconto"),
                      QStringLiteral("Frete"), QStringLiteral("Sub Total"), QStringLiteral("Ressarcível"),
                      QStringLiteral("Não Ressarcível"), QStringLiteral("Documento"), QStringLiteral("Vr. Comissão")},
                     1);
    dbgItems->setColumnWidth(9, 105);
    Ligar(dbgItems, &QTableWidget::cellChanged, this, [this](int Linha, int Coluna) {
        if (!FMostrando && Coluna == 2) QuantidadeDigitada(Linha, dbgItems->item(Linha, 2)->text());
    });
    v->addWidget(dbgItems, 2);
    auto* rodape = new QHBoxLayout;
    btnExcluirItem = new QPushButton(QStringLiteral("Excluir"), painel);
    btnExcluirItem->setObjectName(QStringLiteral("btnExcluirItem"));
    Ligar(btnExcluirItem, &QPushButton::clicked, this, [this] { ExcluirItem(); });
    lblTotais = new QLabel(painel);
    lblTotais->setObjectName(QStringLiteral("lblTotais"));
    rodape->addWidget(btnExcluirItem);
    rodape->addStretch();
    rodape->addWidget(lblTotais);
    v->addLayout(rodape);
    v->addWidget(rotulo(QStringLiteral("Observações Gerais*")));
    memObservacoes = new QPlainTextEdit(painel);
    memObservacoes->setObjectName(QStringLiteral("memObservacoes"));
    memObservacoes->setFixedHeight(48);
    v->addWidget(memObservacoes);
    lblSituacao = new QLabel(painel);
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    v->addWidget(lblSituacao);
    AdicionarAoCorpo(painel);

    // The emission records the outcome on the note in the transaction it is
    // given; a session of its own commits it.
    EnviarNFe = [](int NotaId) {
        IConnectionSessionPtr s = Connection->NovaSessao();
        s->StartTransaction();
        TNotas(nullptr, s->Contexto()).EmitirNFe(NotaId);
        s->Commit();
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
    FMotivos = uDevolucaoVenda::Motivos(TDBContext::Compartilhado(), CodigoEmpresaAtual());
    FRegra = uDevolucaoVenda::RegraArredondamento(TDBContext::Compartilhado(), CodigoEmpresaAtual());
    cboMotivo->clear();
    cboMotivo->addItem(QString(), 0);
    for (const TMotivoDevolucaoVenda& m : FMotivos)
        cboMotivo->addItem(QStringLiteral("%1 - %2").arg(m.Codigo, m.Descricao), m.Id);
    if (cboModeloDocumento->count() == static_cast<int>(TModeloDocVenda::Romaneio) &&
        uDevolucaoVenda::PermiteRomaneio({}, CodigoEmpresaAtual()))
        cboModeloDocumento->addItem(QStringLiteral("Romaneio"));
    NovaDevolucao();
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
    cboMotivo->setCurrentIndex(0);
    edtFiltroChaveAcesso->clear();
    edtFiltroNumDocumento->clear();
    edtFiltroSerie->clear();
    memObservacoes->clear();
    MostrarDocumento();
    MostrarItens();
    TDataSet* ds = DSDados.DataSet();
    if (ds->State() != dsInsert) ds->Append();
    edtCpfCnpj->setFocus(Qt::OtherFocusReason);
}

void TfrmLanDevolucaoVenda::ClienteDigitado() {
    const auto [codigo, nome] = uDevolucaoVenda::ClientePorCpfCnpj(TDBContext::Compartilhado(), edtCpfCnpj->text());
    FClienteId = codigo;
    edtNomeCliente->setText(codigo ? nome : QString());
    if (!codigo && !edtCpfCnpj->text().trimmed().isEmpty())
        throw uAppCore::ERecNotFoundError(QStringLiteral("Nenhum cliente cadastrado com o CPF/CNPJ informado"));
}

void TfrmLanDevolucaoVenda::RmaDigitado() {
    const QString numero = edtNumRMA->text().trimmed();
    if (numero.isEmpty()) {
        FRmaId = 0;
        return;
    }
    if (!FClienteId && !edtCpfCnpj->text().trimmed().isEmpty()) ClienteDigitado();
    const uDevolucaoVenda::TRmaDevolucao rma = uDevolucaoVenda::ConferirRMA(
        TDBContext::Compartilhado(), CodigoEmpresaAtual(), numero.toLongLong(), FClienteId, cboMotivo->currentData().toInt());
    if (rma.Id == FRmaId) return;
    FRmaId = rma.Id;
    cboModeloDocumento->setCurrentIndex(static_cast<int>(rma.Modelo()));
    edtFiltroNumDocumento->clear();
    edtFiltroSerie->clear();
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
    if (cboMotivo->currentData().toInt() <= 0)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Informe o motivo da devolução e tente novamente"));
    if (!FClienteId) ClienteDigitado();
    if (!FClienteId) throw uAppCore::EValidationError(QStringLiteral("Informe um CPF ou CNPJ válido e tente novamente"));
    TFiltroDocVenda f;
    f.Modelo = static_cast<TModeloDocVenda>(cboModeloDocumento->currentIndex());
    f.Chave = edtFiltroChaveAcesso->text().trimmed();
    f.Numero = edtFiltroNumDocumento->text().trimmed().toInt();
    f.Serie = edtFiltroSerie->text().trimmed();
    f.Caixa = edtNumCx->text().trimmed().toInt();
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
    dbgNotasItems->setFocus(Qt::OtherFocusReason);
    if (!FItensDoc.isEmpty()) dbgNotasItems->selectRow(0);
    // The delivery came back: the whole sale returns at once.
    if (FDoc.EntregaDevolvida && !FItensDoc.isEmpty()) AdicionarTodos();
}

void TfrmLanDevolucaoVenda::Adicionar(const TItemDocVenda& Item) {
    if (Item.Disponivel() <= 0.0001)
        throw uAppCore::EValidationError(QStringLiteral("Não há quantidade disponível para devolução"));
    FItens << uDevolucaoVenda::CalcularLinha(Item, Item.Disponivel(), FDoc, FRegra);
}

void TfrmLanDevolucaoVenda::AdicionarItem() {
    const int linha = dbgNotasItems->currentRow();
    if (FItensDoc.isEmpty() || linha < 0 || linha >= FItensDoc.size())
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
    const int linha = dbgItems->currentRow();
    if (linha < 0 || linha >= FItens.size()) return;
    if (MessageBox(QStringLiteral("Confirma a exclusão do item?"), QStringLiteral("Devolução de venda"),
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    FItens.removeAt(linha);
    MostrarItens();
}

void TfrmLanDevolucaoVenda::QuantidadeDigitada(int Linha, const QString& Texto) {
    if (Linha < 0 || Linha >= FItens.size()) return;
    bool ok = false;
    double q = Brasil.toDouble(Texto.trimmed(), &ok);
    if (!ok) q = Texto.trimmed().toDouble(&ok);
    TLinhaDevolucao& l = FItens[Linha];
    // The sale line as loaded: what the line's values are worked out from.
    TItemDocVenda item;
    for (const TItemDocVenda& i : FDoc.Itens)
        if (i.Id == l.NotaItemId) item = i;
    try {
        if (!ok) throw uAppCore::EValidationError(QStringLiteral("Quantidade inválida"));
        if (item.Id != l.NotaItemId)
            throw uAppCore::EValidationError(QStringLiteral("Pesquise o documento do item novamente para alterar a quantidade"));
        const QString obs = l.Observacoes;
        l = uDevolucaoVenda::CalcularLinha(item, q, FDoc, FRegra);
        l.Observacoes = obs;
    } catch (...) {
        MostrarItens();  // the quantity typed goes back to the one in force
        throw;
    }
    MostrarItens();
}

void TfrmLanDevolucaoVenda::MostrarDocumento() {
    dbgNotasItems->setRowCount(0);
    for (const TItemDocVenda& i : FItensDoc) {
        const int r = dbgNotasItems->rowCount();
        dbgNotasItems->insertRow(r);
        const QString cols[] = {QStringLiteral("%1").arg(i.ItemId, 3, 10, QLatin1Char('0')), i.Produto, i.Descricao,
                                Qtde(i.QtdeVendida), Qtde(i.QtdeDevolvida), Qtde(i.Disponivel()),
                                Reais(i.Preco), Reais(i.Desconto), Reais(i.Frete)};
        for (int c = 0; c < 9; ++c) dbgNotasItems->setItem(r, c, Celula(cols[c], c != 1 && c != 2));
        // A cancelled or used-up line shows in salmon.
        if (i.Status == QLatin1String("C") || i.Disponivel() <= 0.001)
            for (int c = 0; c < 9; ++c) {
                dbgNotasItems->item(r, c)->setBackground(QColor(0xFF, 0x80, 0x80));
                dbgNotasItems->item(r, c)->setForeground(Qt::white);
            }
    }
    btnAdicionar->setEnabled(!FItensDoc.isEmpty());
    btnAdicionarTodos->setEnabled(!FItensDoc.isEmpty());
}

void TfrmLanDevolucaoVenda::MostrarItens() {
    FMostrando = true;
    dbgItems->setRowCount(0);
    Currency total, ress, naoRess;
    for (const TLinhaDevolucao& l : FItens) {
        const int r = dbgItems->rowCount();
        dbgItems->insertRow(r);
        const QString cols[] = {l.Produto,           l.Descricao,        Qtde(l.Qtde),
                                Reais(l.Preco),   Reais(l.Bruto),  Reais(l.Desconto),
                                Reais(l.Frete),   Reais(l.Total),  Reais(l.Ressarcivel),
                                Reais(l.NaoRessarcivel), QString::number(l.NotaId),
                                // What the seller and the broker give back, shown truncated.
                                Reais(TruncarDinheiro(l.ComissaoVend + l.ComissaoCorr, 2))};
        for (int c = 0; c < 12; ++c) dbgItems->setItem(r, c, Celula(cols[c], c > 1, c == 2));
        total += l.Total;
        ress += l.Ressarcivel;
        naoRess += l.NaoRessarcivel;
    }
    lblTotais->setText(QStringLiteral("Sub Total: %1    Ressarcível: %2    Não Ressarcível: %3")
                           .arg(Reais(total), Reais(ress), Reais(naoRess)));
    btnExcluirItem->setEnabled(!FItens.isEmpty());
    FMostrando = false;
}

TDevolucaoVenda TfrmLanDevolucaoVenda::Devolucao() const {
    TDevolucaoVenda d;
    d.Empresa = CodigoEmpresaAtual();
    d.ClienteId = FClienteId;
    d.CpfCnpj = edtCpfCnpj->text();
    d.MotivoId = cboMotivo->currentData().toInt();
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
    const TMotivoDevolucaoVenda motivo =
        dev.MotivoId > 0 ? uDevolucaoVenda::CarregarMotivo({}, CodigoEmpresaAtual(), dev.MotivoId) : TMotivoDevolucaoVenda();
    uDevolucaoVenda::Validar(dev, motivo);
    if (motivo.EmiteNFe && !uValidacaoDevolucaoVenda::EmailValido({}, dev.CpfCnpj) &&
        MessageBox(QStringLiteral("O email é inválido ou não está cadastrado\r\nIsso impossibilitará o envio do XML da "
                                  "NF-e pro cliente\r\nDeseja continuar mesmo assim?"),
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
    MessageBox(r.NFePendente ? QStringLiteral("Devolução %1 gravada, mas a NF-e de devolução ficou pendente:\r\n%2")
                                   .arg(numero, r.MotivoPendencia)
                             : QStringLiteral("Operação executada com sucesso"),
               QStringLiteral("Devolução de venda"), MB_OK | (r.NFePendente ? MB_ICONWARNING : MB_ICONINFORMATION));
    const QString situacao = lblSituacao->text();
    DSDados.DataSet()->Cancel();
    NovaDevolucao();
    lblSituacao->setText(situacao);
}

void TfrmLanDevolucaoVenda::Cancelar() {
    if (MessageBox(QStringLiteral("Deseja realmente cancelar as alterações?"), QStringLiteral("Cancelar Alterações"),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    DSDados.DataSet()->Cancel();
    NovaDevolucao();
}
