#include "fmCadProdutosComposicao.h"

#include "fmDlgPesquisaLinhaProducao.h"
#include "uTransacaoProducao.h"

#include <CustomEdit.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmUsuarios.h>
#include <fmDlgJpegPreview.h>
#include <fmDlgPesquisaProduto.h>
#include <fmDlgPesquisaUnidadesMedida.h>
#include <repFichaProduto.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <uComandoProducao.h>
#include <ztDialogs.h>

#include <Servicos.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace fmCadProdutosComposicao_impl {

const QString ProgramaComposicao = QStringLiteral("COMPOS_PRODUTOS");
const QString TituloComposicao = QStringLiteral("Cadastro de Composição de Produtos");

QString Texto(const QTableWidget& Grade, int Linha, int Coluna) {
    const QTableWidgetItem* i = Grade.item(Linha, Coluna);
    return i ? i->text() : QString();
}

QTableWidget* Grade(QWidget* Pai, const char* Nome, const QList<std::pair<QString, int>>& Colunas) {
    auto* g = new QTableWidget(Pai);
    g->setObjectName(QLatin1String(Nome));
    PrepararGrade(*g, Colunas);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    return g;
}

void SomenteLeitura(QTableWidget& Grade, int Linha, int Coluna) {
    if (QTableWidgetItem* i = Grade.item(Linha, Coluna)) i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

enum ColunaItem { CiItem, CiDescricao, CiQtde, CiUnid, CiPeso, CiObservacao };
enum ColunaUnidade { CuUnidade, CuFator, CuDescricao };

// The code typed into the code and item cells: upper case, and only ".",
// digits and letters, as product codes are written.
QString CodigoLimpo(const QString& Texto) {
    QString s;
    for (const QChar c : Texto.toUpper())
        if (c == u'.' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) s += c;
    return s;
}

int DigitosCodigo() { return Config ? Config->GetQtdeDigCodProduto() : 0; }

}  // namespace fmCadProdutosComposicao_impl

using namespace fmCadProdutosComposicao_impl;

TfrmCadProdutosComposicao::TfrmCadProdutosComposicao(QWidget* Owner) : TfrmCustomMDI(Owner) {
    setObjectName(QStringLiteral("frmCadProdutosComposicao"));
    SetCaption(QStringLiteral("Cadastro Composição de Produtos"));
    SetClientSize(940, 640);
    SetKeyPreview(true);
    auto* corpo = new QVBoxLayout(this);
    auto* titulo = new QLabel(TituloComposicao, this);
    titulo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; padding: 4px;"));
    corpo->addWidget(titulo);
    auto* botoes = new QHBoxLayout;
    const auto botao = [&](const char* Texto, void (TfrmCadProdutosComposicao::*Acao)()) {
        auto* b = new QPushButton(QString::fromUtf8(Texto), this);
        botoes->addWidget(b);
        Ligar(b, &QPushButton::clicked, this, Acao);
    };
    botao("Salvar", &TfrmCadProdutosComposicao::Salvar);
    botao("Excluir", &TfrmCadProdutosComposicao::Excluir);
    botao("Cancelar", &TfrmCadProdutosComposicao::Cancelar);
    botao("Imprimir", &TfrmCadProdutosComposicao::Imprimir);
    botoes->addStretch(1);
    corpo->addLayout(botoes);

    auto* cima = new QHBoxLayout;
    edtCodigo = new TztEdit(this, QStringLiteral("edtCodigo"));
    edtCodigo->SetMaxLength(14);
    edtCodigo->setFixedWidth(130);
    edtCodigo->setToolTip(QStringLiteral("Informe o código do produto"));
    spdFindProduto = new QToolButton(this);
    spdFindProduto->setText(QStringLiteral("..."));
    spdFindProduto->setToolTip(QStringLiteral("Clique aqui para procurar um produto específico"));
    edtDescricao = CaixaLeitura(this, "edtDescricao");
    edtUnidade = CaixaLeitura(this, "edtUnidade");
    edtUnidade->setFixedWidth(50);
    cima->addWidget(new QLabel(QStringLiteral("Produto:"), this));
    cima->addWidget(edtCodigo);
    cima->addWidget(spdFindProduto);
    cima->addWidget(edtDescricao, 1);
    cima->addWidget(new QLabel(QStringLiteral("Unid.:"), this));
    cima->addWidget(edtUnidade);
    corpo->addLayout(cima);

    pgcPaginas = new QTabWidget(this);
    tsComposicao = new QWidget(pgcPaginas);
    auto* lc = new QGridLayout(tsComposicao);
    dbgComposicao = Grade(tsComposicao, "dbgComposicao",
                          {{QStringLiteral("Item"), 110}, {QStringLiteral("Descrição"), 260},
                           {QStringLiteral("Qtde"), 80}, {QStringLiteral("Unid"), 50},
                           {QStringLiteral("Peso(KG)"), 80}, {QStringLiteral("Observação"), 200}});
    dbgComposicao->setToolTip(
        QStringLiteral("Pressione F3 no campo (Item) para pesquisar e informar um item da composição.\r\nPressione F3 "
                       "no campo (Unid) para pesquisar e informar uma unidade de medida."));
    lc->addWidget(dbgComposicao, 0, 0, 1, 2);
    auto* esquerda = new QVBoxLayout;
    auto* ba = new QHBoxLayout;
    ba->addWidget(new QLabel(QStringLiteral("Diagrama gráfico da composição:"), tsComposicao));
    ba->addStretch(1);
    btnArvore = new QPushButton(QStringLiteral("Árvore (BOM)"), tsComposicao);
    ba->addWidget(btnArvore);
    esquerda->addLayout(ba);
    tvComposicao = new QTreeWidget(tsComposicao);
    tvComposicao->setObjectName(QStringLiteral("tvComposicao"));
    tvComposicao->setHeaderHidden(true);
    esquerda->addWidget(tvComposicao, 1);
    lc->addLayout(esquerda, 1, 0);
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel(QStringLiteral("Detalhes do item selecionado:"), tsComposicao));
    lvComposicao = new QTreeWidget(tsComposicao);
    lvComposicao->setObjectName(QStringLiteral("lvComposicao"));
    lvComposicao->setRootIsDecorated(false);
    lvComposicao->setColumnCount(3);
    lvComposicao->setHeaderLabels({QStringLiteral("Qtde"), QStringLiteral("Un"), QStringLiteral("Obs")});
    lvComposicao->setColumnWidth(0, 80);
    lvComposicao->setColumnWidth(1, 80);
    lvComposicao->setColumnWidth(2, 200);
    direita->addWidget(lvComposicao, 1);
    direita->addWidget(new QLabel(QStringLiteral("Linha de Produção/Montagem Padrão para este Produto:"), tsComposicao));
    auto* linha = new QHBoxLayout;
    edtCodLinha = new TztEdit(tsComposicao, QStringLiteral("edtCodLinha"));
    edtCodLinha->SetEditStyle(esInteger);
    edtCodLinha->setFixedWidth(70);
    spdFindLinhaProducao = new QToolButton(tsComposicao);
    spdFindLinhaProducao->setText(QStringLiteral("..."));
    edtDescLinha = CaixaLeitura(tsComposicao, "edtDescLinha");
    linha->addWidget(edtCodLinha);
    linha->addWidget(spdFindLinhaProducao);
    linha->addWidget(edtDescLinha, 1);
    direita->addLayout(linha);
    auto* nota = new QLabel(QStringLiteral("O peso em KG é o peso real do item, usado para somar o peso do produto "
                                           "acabado."),
                            tsComposicao);
    nota->setWordWrap(true);
    nota->setStyleSheet(QStringLiteral("color: gray;"));
    direita->addWidget(nota);
    lc->addLayout(direita, 1, 1);
    lc->setRowStretch(0, 3);
    lc->setRowStretch(1, 2);
    pgcPaginas->addTab(tsComposicao, QStringLiteral("Composição (MRP)"));

    tsUnidades = new QWidget(pgcPaginas);
    auto* lu = new QGridLayout(tsUnidades);
    dbgUnidades = Grade(tsUnidades, "dbgUnidades",
                        {{QStringLiteral("Unidade"), 70}, {QStringLiteral("Fator Conv."), 100},
                         {QStringLiteral("Descrição"), 170}});
    dbgUnidadesComp = Grade(tsUnidades, "dbgUnidadesComp",
                            {{QStringLiteral("Unidade"), 70}, {QStringLiteral("Fator Conv."), 100}});
    lu->addWidget(new QLabel(QStringLiteral("Unidades de transformação na compra:"), tsUnidades), 0, 0);
    lu->addWidget(dbgUnidades, 1, 0);
    lu->addWidget(new QLabel(QStringLiteral("Unidades de transformação na composição:"), tsUnidades), 0, 1);
    lu->addWidget(dbgUnidadesComp, 1, 1);
    auto* explica = new QLabel(
        QStringLiteral("Na compra: quantidade comprada × fator = quantidade em estoque. Um produto estocado em UN e "
                       "comprado em caixas de 24 tem a linha CX com fator 24; um produto estocado em metros e "
                       "comprado em quilos, a 8,78 kg por metro, tem a linha KG com fator 1 ÷ 8,78.\n\nNa composição: "
                       "quantidade da composição × fator = quantidade em estoque. Um item estocado em metros e usado "
                       "em milímetros tem a linha MM com fator 0,001."),
        tsUnidades);
    explica->setWordWrap(true);
    explica->setFixedWidth(230);
    lu->addWidget(explica, 1, 2, Qt::AlignTop);
    pgcPaginas->addTab(tsUnidades, QStringLiteral("Unidades"));

    tsAnexos = new QWidget(pgcPaginas);
    auto* la = new QGridLayout(tsAnexos);
    edtAnexo = new TztEdit(tsAnexos, QStringLiteral("edtAnexo"));
    btnEscolherAnexo = new QToolButton(tsAnexos);
    btnEscolherAnexo->setObjectName(QStringLiteral("btnEscolherAnexo"));
    btnEscolherAnexo->setText(QStringLiteral("..."));
    edtDescricaoAnexo = new TztEdit(tsAnexos, QStringLiteral("edtDescricaoAnexo"));
    edtDescricaoAnexo->SetMaxLength(80);
    btnInserirAnexo = new QPushButton(QStringLiteral("Inserir"), tsAnexos);
    btnInserirAnexo->setObjectName(QStringLiteral("btnInserirAnexo"));
    dbgAnexos = Grade(tsAnexos, "dbgAnexos",
                      {{QStringLiteral("Data/Hora"), 160},
                       {QStringLiteral("Descrição"), 260},
                       {QStringLiteral("Nome Arquivo"), 220},
                       {QStringLiteral("Cod. Usuário"), 80},
                       {QStringLiteral("Nome Usuário"), 160}});
    dbgAnexos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgAnexos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgAnexos->setContextMenuPolicy(Qt::ActionsContextMenu);
    actAbrirAnexo = new QAction(QStringLiteral("Abrir Anexo"), dbgAnexos);
    actExcluirAnexo = new QAction(QStringLiteral("Excluir Anexo"), dbgAnexos);
    dbgAnexos->addAction(actAbrirAnexo);
    dbgAnexos->addAction(actExcluirAnexo);
    la->addWidget(new QLabel(QStringLiteral("Arquivo:"), tsAnexos), 0, 0);
    la->addWidget(edtAnexo, 0, 1);
    la->addWidget(btnEscolherAnexo, 0, 2);
    la->addWidget(new QLabel(QStringLiteral("Assunto / Descrição"), tsAnexos), 1, 0);
    la->addWidget(edtDescricaoAnexo, 1, 1);
    la->addWidget(btnInserirAnexo, 1, 2);
    la->addWidget(dbgAnexos, 2, 0, 1, 3);
    pgcPaginas->addTab(tsAnexos, QStringLiteral("Anexos"));
    corpo->addWidget(pgcPaginas, 1);
    auto* dica = new QLabel(QStringLiteral("Nas grades: Insert inclui uma linha, Ctrl+Delete exclui a linha atual."), this);
    dica->setStyleSheet(QStringLiteral("color: gray;"));
    corpo->addWidget(dica);

    Ligar(edtCodigo, &TztCustomEdit::Exit, this, &TfrmCadProdutosComposicao::edtCodigoExit);
    Ligar(edtCodigo, &QLineEdit::textEdited, this, [this](const QString& T) {
        const int pos = edtCodigo->cursorPosition();
        const QString limpo = CodigoLimpo(T);
        if (limpo != T) {
            if (limpo.size() < T.size()) QApplication::beep();
            edtCodigo->SetText(limpo);
            edtCodigo->setCursorPosition(std::min(pos, int(limpo.size())));
        }
        // Another code abandons the edit of the product shown.
        if (FEditando) Cancelar();
    });
    Ligar(spdFindProduto, &QToolButton::clicked, this, &TfrmCadProdutosComposicao::spdFindProdutoClick);
    Ligar(btnArvore, &QPushButton::clicked, this, &TfrmCadProdutosComposicao::btnArvoreClick);
    Ligar(edtCodLinha, &TztCustomEdit::Exit, this, &TfrmCadProdutosComposicao::edtCodLinhaExit);
    Ligar(spdFindLinhaProducao, &QToolButton::clicked, this, &TfrmCadProdutosComposicao::spdFindLinhaProducaoClick);
    Ligar(dbgComposicao, &QTableWidget::cellChanged, this, &TfrmCadProdutosComposicao::ItemAlterado);
    Ligar(dbgUnidades, &QTableWidget::cellChanged, this, [this](int L, int C) {
        UnidadeAlterada(*dbgUnidades, FProduto.UnidadesCompra, true, L, C);
    });
    Ligar(dbgUnidadesComp, &QTableWidget::cellChanged, this, [this](int L, int C) {
        UnidadeAlterada(*dbgUnidadesComp, FProduto.UnidadesComposicao, false, L, C);
    });
    Ligar(btnEscolherAnexo, &QToolButton::clicked, this, &TfrmCadProdutosComposicao::btnEscolherAnexoClick);
    Ligar(btnInserirAnexo, &QPushButton::clicked, this, &TfrmCadProdutosComposicao::btnInserirAnexoClick);
    Ligar(actAbrirAnexo, &QAction::triggered, this, &TfrmCadProdutosComposicao::AbrirAnexo);
    Ligar(actExcluirAnexo, &QAction::triggered, this, &TfrmCadProdutosComposicao::ExcluirAnexo);
    Ligar(dbgAnexos, &QTableWidget::cellDoubleClicked, this, &TfrmCadProdutosComposicao::AbrirAnexo);
    Ligar(tvComposicao, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* No, QTreeWidgetItem*) {
        // The root and the "Composição" node have no composition row of their own.
        if (!No || !No->parent() || !No->parent()->parent()) {
            lvComposicao->clear();
            return;
        }
        const QTreeWidgetItem* pai = No->parent();
        UpdateComposicao(pai->parent()->parent() ? pai->data(0, Qt::UserRole).toString() : FProduto.CodProduto,
                         No->data(0, Qt::UserRole).toString());
    });
    for (QWidget* g : {static_cast<QWidget*>(dbgComposicao), static_cast<QWidget*>(dbgUnidades),
                       static_cast<QWidget*>(dbgUnidadesComp)})
        g->installEventFilter(this);
    Mostrar();
}

void TfrmCadProdutosComposicao::Editar() {
    if (FMostrando || !FCarregado) return;
    FEditando = true;
    edtCodigo->setEnabled(false);
    spdFindProduto->setEnabled(false);
    btnArvore->setEnabled(false);
}

void TfrmCadProdutosComposicao::Mostrar() {
    const QScopedValueRollback mostrando(FMostrando, true);
    edtDescricao->SetText(FProduto.Descricao);
    edtUnidade->SetText(FProduto.Unidade);
    if (FProduto.LinhaId > 0)
        edtCodLinha->SetAsInteger(FProduto.LinhaId);
    else
        edtCodLinha->SetText(QString());
    edtDescLinha->SetText(FProduto.DescLinha);
    MostrarItens();
    MostrarUnidades(*dbgUnidades, FProduto.UnidadesCompra, true);
    MostrarUnidades(*dbgUnidadesComp, FProduto.UnidadesComposicao, false);
    MostrarAnexos();
    const bool livre = !FEditando;
    edtCodigo->setEnabled(livre);
    spdFindProduto->setEnabled(livre);
    btnArvore->setEnabled(livre);
}

void TfrmCadProdutosComposicao::MostrarItens() {
    const QScopedValueRollback mostrando(FMostrando, true);
    QSignalBlocker b(dbgComposicao);
    dbgComposicao->setRowCount(int(FProduto.Itens.size()));
    for (int i = 0; i < FProduto.Itens.size(); ++i) {
        const TItemComposicaoProduto& l = FProduto.Itens[i];
        Celula(*dbgComposicao, i, CiItem, l.Item);
        Celula(*dbgComposicao, i, CiDescricao, l.Descricao);
        SomenteLeitura(*dbgComposicao, i, CiDescricao);
        Celula(*dbgComposicao, i, CiQtde, TextoQuantidade(l.Qtde), true);
        Celula(*dbgComposicao, i, CiUnid, l.Unid);
        Celula(*dbgComposicao, i, CiPeso, TextoQuantidade(l.Peso), true);
        Celula(*dbgComposicao, i, CiObservacao, l.Observacao);
    }
}

void TfrmCadProdutosComposicao::MostrarUnidades(QTableWidget& Grade, const QList<TUnidadeConversao>& Lista,
                                                bool Compra) {
    const QScopedValueRollback mostrando(FMostrando, true);
    QSignalBlocker b(&Grade);
    Grade.setRowCount(int(Lista.size()));
    for (int i = 0; i < Lista.size(); ++i) {
        Celula(Grade, i, CuUnidade, Lista[i].Unidade);
        Celula(Grade, i, CuFator, QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Lista[i].Fator, 'g', 10),
               true);
        if (Compra) {
            Celula(Grade, i, CuDescricao, Lista[i].Descricao);
            SomenteLeitura(Grade, i, CuDescricao);
        }
    }
}

QString TfrmCadProdutosComposicao::CodigoItemDigitado(const QString& Texto) const {
    const QString t = CodigoLimpo(Texto);
    const int digitos = DigitosCodigo();
    if (t.isEmpty() || digitos <= 0 || (Config && Config->GetReferenciaOuCodigo()) ||
        GetLocalConfig().GetUsarCodBarras())
        return t;
    return QStringLiteral("%1").arg(StrToInt64Def(t, 0), digitos, 10, QLatin1Char('0'));
}

// A refused cell goes back to what it held, with the message; the rest of
// the row stays as typed.
void TfrmCadProdutosComposicao::ItemAlterado(int Linha, int Coluna) {
    if (FMostrando || Linha < 0 || Linha >= FProduto.Itens.size()) return;
    TItemComposicaoProduto& l = FProduto.Itens[Linha];
    const QString texto = Texto(*dbgComposicao, Linha, Coluna);
    const TItemComposicaoProduto antes = l;
    try {
        switch (Coluna) {
        case CiItem: {
            l.Item = CodigoItemDigitado(texto);
            TProdutosComposicao::ValidarItem(TDBContext::Compartilhado(), FProduto, Linha);
            if (l.Item.isEmpty())
                l.Descricao.clear();
            else
                TProdutosComposicao::CarregarItem(TDBContext::Compartilhado(), l.Item, l);
            break;
        }
        case CiQtde: l.Qtde = NumeroDigitado(texto, QStringLiteral("Qtde")); break;
        case CiUnid:
            l.Unid = texto.trimmed().toUpper();
            TProdutosComposicao::ValidarUnidadeMedida(TDBContext::Compartilhado(), l.Unid);
            break;
        case CiPeso: l.Peso = NumeroDigitado(texto, QStringLiteral("Peso(KG)")); break;
        case CiObservacao: l.Observacao = texto; break;
        default: return;
        }
    } catch (...) {
        l = antes;
        MostrarItens();
        throw;
    }
    Editar();
    MostrarItens();
}

void TfrmCadProdutosComposicao::UnidadeAlterada(QTableWidget& Grade, QList<TUnidadeConversao>& Lista, bool Compra,
                                                int Linha, int Coluna) {
    if (FMostrando || Linha < 0 || Linha >= Lista.size()) return;
    TUnidadeConversao& u = Lista[Linha];
    const TUnidadeConversao antes = u;
    const QString texto = Texto(Grade, Linha, Coluna);
    try {
        if (Coluna == CuUnidade) {
            u.Unidade = texto.trimmed().toUpper();
            TProdutosComposicao::ValidarUnidadeMedida(TDBContext::Compartilhado(), u.Unidade);
            for (int i = 0; i < Lista.size(); ++i)
                if (i != Linha && Lista[i].Unidade == u.Unidade)
                    RecusarProducao(QStringLiteral("Esta unidade de medida já consta na lista."));
            u.Descricao = Compra ? TProdutosComposicao::DescricaoUnidade(TDBContext::Compartilhado(), u.Unidade)
                                 : QString();
        } else if (Coluna == CuFator) {
            // The purchase grid takes a thousands point as the decimal separator.
            u.Fator =
                NumeroDigitado(Compra ? QString(texto).replace(u'.', u',') : texto, QStringLiteral("Fator Conv."));
            if (Compra && u.Fator <= ToleranciaProducao)
                RecusarProducao(QStringLiteral("O fator de conversão não pode ser menor ou igual a 0 (zero)"));
        } else {
            return;
        }
    } catch (...) {
        u = antes;
        MostrarUnidades(Grade, Lista, Compra);
        throw;
    }
    Editar();
    MostrarUnidades(Grade, Lista, Compra);
}

void TfrmCadProdutosComposicao::Limpar() {
    FProduto = {};
    FCarregado = false;
    FEditando = false;
    tvComposicao->clear();
    lvComposicao->clear();
    Mostrar();
}

void TfrmCadProdutosComposicao::Carregar(const QString& Codigo) {
    TProdutoComposicao p;
    if (!TProdutosComposicao::Carregar(TDBContext::Compartilhado(), Codigo, p)) {
        Limpar();
        edtCodigo->setFocus();
        MostrarAviso(QStringLiteral("Produto não cadastrado."));
        return;
    }
    FProduto = p;
    FCarregado = true;
    FEditando = false;
    edtCodigo->SetText(FProduto.CodProduto);
    Mostrar();
    MontarArvore();
}

void TfrmCadProdutosComposicao::edtCodigoExit() {
    if (FEditando) return;
    const QString texto = CodigoLimpo(edtCodigo->Text());
    const int digitos = DigitosCodigo();
    const auto recusar = [&](const QString& Mensagem) {
        Limpar();
        edtCodigo->setFocus();
        ::MessageBox(Mensagem, TituloComposicao, MB_ICONWARNING | MB_OK);
    };
    if (digitos > 0 && !(Config && Config->GetReferenciaOuCodigo())) {
        if (StrToInt64Def(texto, 0) == 0)
            return recusar(QStringLiteral("Código de produto inválido. Informe um código válido e tente novamente."));
        if (texto.size() > digitos)
            return recusar(QStringLiteral("Tamanho do codigo inválido. Informe um código válido e tente novamente."));
        Carregar(QStringLiteral("%1").arg(StrToInt64Def(texto, 0), digitos, 10, QLatin1Char('0')));
        return;
    }
    if (texto.isEmpty())
        return recusar(QStringLiteral("Código de produto inválido. Informe um código válido e tente novamente."));
    Carregar(texto);
}

void TfrmCadProdutosComposicao::spdFindProdutoClick() {
    if (FEditando) return;
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7) || !dados) return;
    edtCodigo->SetText(dados->GetString(QStringLiteral("codigo")));
    Carregar(edtCodigo->Text());
}

void TfrmCadProdutosComposicao::Salvar() {
    if (!FEditando) return;
    ExigirDireito(ProgramaComposicao, &TPermissoes::PodeAlterar);
    // A cell still being typed in counts.
    if (QWidget* w = focusWidget()) w->clearFocus();
    if (FProduto.UnidadesCompra.isEmpty() || FProduto.UnidadesComposicao.isEmpty())
        pgcPaginas->setCurrentWidget(tsUnidades);
    // The ids come back only when everything was written; a refused save
    // leaves the screen as it was typed.
    TProdutoComposicao gravado = FProduto;
    gravado.LinhaId = int(edtCodLinha->AsInteger());
    ExecutarNaTransacao([&](TDBContext Ctx) { TProdutosComposicao::Gravar(Ctx, gravado); });
    Carregar(gravado.CodProduto);
    pgcPaginas->setCurrentWidget(tsComposicao);
    edtCodigo->setFocus();
}

void TfrmCadProdutosComposicao::Excluir() {
    if (!FCarregado) return;
    ExigirDireito(ProgramaComposicao, &TPermissoes::PodeExcluir);
    if (Confirmar(QStringLiteral("Tem certeza?"), QStringLiteral("Confirme"))) {
        const QString codigo = FProduto.CodProduto;
        ExecutarNaTransacao([&](TDBContext Ctx) { TProdutosComposicao::Excluir(Ctx, codigo); });
        Limpar();
        edtCodigo->SetText(QString());
    } else {
        edtCodigo->SetText(FProduto.CodProduto);
    }
    pgcPaginas->setCurrentWidget(tsUnidades);
    edtCodigo->setFocus();
}

void TfrmCadProdutosComposicao::Cancelar() {
    if (!FEditando) return;
    FEditando = false;
    const QString codigo = FProduto.CodProduto;
    Carregar(codigo);
    pgcPaginas->setCurrentWidget(tsUnidades);
    edtCodigo->setFocus();
}

void TfrmCadProdutosComposicao::Imprimir() {
    ExigirDireito(ProgramaComposicao, &TPermissoes::PodeImprimir);
    if (FCarregado) TqrFichaProduto::Imprimir(FProduto.CodProduto);
}

void TfrmCadProdutosComposicao::IncluirItem() {
    if (!FCarregado) return;
    FProduto.Itens.append(TItemComposicaoProduto());
    Editar();
    MostrarItens();
    pgcPaginas->setCurrentWidget(tsComposicao);
    dbgComposicao->setCurrentCell(int(FProduto.Itens.size()) - 1, CiItem);
    dbgComposicao->setFocus();
}

void TfrmCadProdutosComposicao::ExcluirItem() {
    const int l = dbgComposicao->currentRow();
    if (l < 0 || l >= FProduto.Itens.size()) return;
    FProduto.Itens.removeAt(l);
    Editar();
    MostrarItens();
}

void TfrmCadProdutosComposicao::IncluirUnidade(bool Compra) {
    if (!FCarregado) return;
    QList<TUnidadeConversao>& lista = Compra ? FProduto.UnidadesCompra : FProduto.UnidadesComposicao;
    QTableWidget& grade = Compra ? *dbgUnidades : *dbgUnidadesComp;
    lista.append(TUnidadeConversao());
    Editar();
    MostrarUnidades(grade, lista, Compra);
    pgcPaginas->setCurrentWidget(tsUnidades);
    grade.setCurrentCell(int(lista.size()) - 1, CuUnidade);
    grade.setFocus();
}

void TfrmCadProdutosComposicao::ExcluirUnidade(bool Compra) {
    QList<TUnidadeConversao>& lista = Compra ? FProduto.UnidadesCompra : FProduto.UnidadesComposicao;
    QTableWidget& grade = Compra ? *dbgUnidades : *dbgUnidadesComp;
    const int l = grade.currentRow();
    if (l < 0 || l >= lista.size()) return;
    lista.removeAt(l);
    Editar();
    MostrarUnidades(grade, lista, Compra);
}

void TfrmCadProdutosComposicao::PesquisarItem() {
    if (!FCarregado) return;
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7) || !dados) return;
    if (FProduto.Itens.isEmpty() || dbgComposicao->currentRow() < 0) IncluirItem();
    dbgComposicao->item(dbgComposicao->currentRow(), CiItem)->setText(dados->GetString(QStringLiteral("codigo")));
}

void TfrmCadProdutosComposicao::PesquisarUnidade(QTableWidget& Lista, int Campo) {
    const int l = Lista.currentRow();
    if (l < 0 || l >= Lista.rowCount()) return;
    IBundlePtr dados;
    if (!TfrmDlgPesquisaUnidadesMedida::Pesquisar(dados) || !dados) return;
    Lista.item(l, Campo)->setText(dados->GetString(QStringLiteral("unidade")));
}

void TfrmCadProdutosComposicao::edtCodLinhaExit() {
    const int codigo = int(edtCodLinha->AsInteger());
    if (codigo == 0) {
        edtDescLinha->SetText(QString());
        return;
    }
    QString descricao;
    if (!TProdutosComposicao::DescricaoLinha(TDBContext::Compartilhado(), codigo, descricao)) {
        edtCodLinha->SetText(QString());
        edtDescLinha->SetText(QString());
        Editar();
        MostrarAviso(QStringLiteral("Linha de produção não encontrada."));
        return;
    }
    edtDescLinha->SetText(descricao);
    if (codigo != FProduto.LinhaId) Editar();
}

void TfrmCadProdutosComposicao::spdFindLinhaProducaoClick() {
    int codigo = 0;
    if (!TfrmDlgPesquisaLinhaProducao::Pesquisar(codigo)) return;
    edtCodLinha->SetAsInteger(codigo);
    edtCodLinhaExit();
}

void TfrmCadProdutosComposicao::btnArvoreClick() {
    if (FEditando) {
        MostrarInformacao(QStringLiteral(
            "Em modo do edição. Por gentileza finalize a alteração ou inclusão clicando no botão gravar ou "
            "cancelar. Após isso é possível visualizar a árvore de composição de produtos"));
        return;
    }
    MontarArvore();
}

void TfrmCadProdutosComposicao::MontarArvore() {
    tvComposicao->clear();
    lvComposicao->clear();
    if (!FCarregado) return;
    auto* raiz = new QTreeWidgetItem(tvComposicao, {FProduto.Descricao});
    raiz->setIcon(0, style()->standardIcon(QStyle::SP_ComputerIcon));
    auto* no = new QTreeWidgetItem(raiz, {QStringLiteral("Composição")});
    no->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon));
    raiz->setExpanded(true);
    AdicionarItens(no, TProdutosComposicao::Arvore(TDBContext::Compartilhado(), FProduto.CodProduto));
    tvComposicao->expandAll();
    tvComposicao->setCurrentItem(raiz);
}

void TfrmCadProdutosComposicao::AdicionarItens(QTreeWidgetItem* No, const QList<TNoComposicao>& Itens) {
    for (const TNoComposicao& i : Itens) {
        auto* n = new QTreeWidgetItem(No, {i.Codigo + u'-' + i.Descricao});
        n->setData(0, Qt::UserRole, i.Codigo);
        AdicionarItens(n, i.Itens);
        // A sub-assembly shows as a folder, a leaf item as a file.
        n->setIcon(0, style()->standardIcon(i.Itens.isEmpty() ? QStyle::SP_FileIcon : QStyle::SP_DirIcon));
    }
}

void TfrmCadProdutosComposicao::UpdateComposicao(const QString& CodPai, const QString& CodItem) {
    TCursorGuard ocupado;
    lvComposicao->clear();
    TDetalheItemComposicao d;
    if (!TProdutosComposicao::DetalheItem(TDBContext::Compartilhado(), CodPai, CodItem, d)) return;
    auto* linha = new QTreeWidgetItem(lvComposicao, {TextoQuantidade(d.Qtde), d.Unid, d.Observacao});
    linha->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    linha->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
}

bool TfrmCadProdutosComposicao::eventFilter(QObject* Objeto, QEvent* Evento) {
    auto* grade = qobject_cast<QTableWidget*>(Objeto);
    if (!grade || (grade != dbgComposicao && grade != dbgUnidades && grade != dbgUnidadesComp))
        return TfrmCustomMDI::eventFilter(Objeto, Evento);
    // Entering the composition puts the product into edit.
    if (Evento->type() == QEvent::FocusIn && grade == dbgComposicao) Editar();
    if (Evento->type() != QEvent::KeyPress) return TfrmCustomMDI::eventFilter(Objeto, Evento);
    auto* k = static_cast<QKeyEvent*>(Evento);
    const bool compra = grade == dbgUnidades;
    const auto tratar = [&](const std::function<void()>& Acao) {
        Guard(Acao);
        return true;
    };
    if (k->key() == Qt::Key_Insert)
        return tratar([&] { grade == dbgComposicao ? IncluirItem() : IncluirUnidade(compra); });
    if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
        return tratar([&] { grade == dbgComposicao ? ExcluirItem() : ExcluirUnidade(compra); });
    if (k->key() == Qt::Key_F3) {
        if (grade == dbgComposicao && grade->currentColumn() == CiItem) return tratar([&] { PesquisarItem(); });
        if (grade == dbgComposicao && grade->currentColumn() == CiUnid)
            return tratar([&] { PesquisarUnidade(*dbgComposicao, CiUnid); });
        if (grade != dbgComposicao && grade->currentColumn() == CuUnidade)
            return tratar([&] { PesquisarUnidade(*grade, CuUnidade); });
    }
    return TfrmCustomMDI::eventFilter(Objeto, Evento);
}

void TfrmCadProdutosComposicao::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        if (focusWidget() == edtCodigo) {
            Key = 0;
            spdFindProdutoClick();
            return;
        }
        if (focusWidget() == edtCodLinha) {
            Key = 0;
            spdFindLinhaProducaoClick();
            return;
        }
    }
    TfrmCustomMDI::FormKeyDown(Key, Shift);
}

void TfrmCadProdutosComposicao::MostrarAnexos() {
    const QScopedValueRollback mostrando(FMostrando, true);
    QSignalBlocker b(dbgAnexos);
    dbgAnexos->setRowCount(int(FProduto.Anexos.size()));
    for (int i = 0; i < FProduto.Anexos.size(); ++i) {
        const TAnexoProduto& a = FProduto.Anexos[i];
        const QStringList textos = {FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), a.DataHora), a.Descricao,
                                    a.NomeArquivo, QString::number(a.UsuarioId), a.NomeUsuario};
        for (int c = 0; c < textos.size(); ++c) Celula(*dbgAnexos, i, c, textos[c], c == 3);
    }
    actAbrirAnexo->setEnabled(!FProduto.Anexos.isEmpty());
    actExcluirAnexo->setEnabled(!FProduto.Anexos.isEmpty());
}

void TfrmCadProdutosComposicao::btnEscolherAnexoClick() {
    const QString arquivo = TServicos::Arquivos().AbrirArquivo(
        QStringLiteral("Anexar arquivo"), QString(),
        QStringLiteral("Todos os arquivos suportados (*.jpg *.jpeg *.doc *.docx *.xls *.xlsx *.csv *.txt *.xml *.pdf);;"
                       "Imagem JPEG (*.jpg *.jpeg);;Documentos do Word (*.doc *.docx);;Documento do Excel (*.xls "
                       "*.xlsx *.csv);;Arquivo Texto (*.txt);;Arquivo XML (*.xml);;Portable Document File (*.pdf);;"
                       "Arquivo Corel Draw (*.cdr);;Arquivo Autodesk AutoCAD (*.dwg *.dxf)"));
    if (!arquivo.isEmpty()) edtAnexo->SetText(arquivo);
}

void TfrmCadProdutosComposicao::btnInserirAnexoClick() {
    if (!FCarregado) return;
    const QString arquivo = edtAnexo->Text();
    TProdutosComposicao::ValidarNovoAnexo(FProduto, arquivo, edtDescricaoAnexo->Text());
    // A picture is reduced as the user chooses, in a folder of its own that
    // goes with this call: the reduced copy is what is stored.
    QTemporaryDir reduzida;
    QString gravado = arquivo;
    if (TProdutosComposicao::AnexoJpeg(arquivo)) {
        int tamanho = 100, compressao = 60;
        TProdutosComposicao::ValidarJpeg(arquivo);  // before the preview, which would fail in the codec's words
        if (!TfrmDlgJpegPreview::Executar(arquivo, tamanho, compressao)) {
            edtAnexo->SetText(QString());
            edtDescricaoAnexo->SetText(QString());
            return;
        }
        gravado = TProdutosComposicao::ReduzirJpeg(arquivo, reduzida.path(), tamanho, compressao);
    }
    TAnexoProduto anexo;
    try {
        anexo = TProdutosComposicao::NovoAnexo(FProduto, gravado, edtDescricaoAnexo->Text());
    } catch (const uAppCore::EValidationError& e) {
        // A file too large is dropped with its subject; the other refusals keep what was typed.
        if (e.Message().startsWith(QStringLiteral("O arquivo selecionado excede"))) {
            edtAnexo->SetText(QString());
            edtDescricaoAnexo->SetText(QString());
            ::MessageBox(e.Message(), QStringLiteral("Anexar arquivos"), MB_ICONERROR | MB_OK);
            return;
        }
        throw;
    }
    Editar();
    anexo.NomeUsuario = UsuarioLogado ? UsuarioLogado->GetNome() : QString();
    FProduto.Anexos.append(anexo);
    edtAnexo->SetText(QString());
    edtDescricaoAnexo->SetText(QString());
    MostrarAnexos();
}

void TfrmCadProdutosComposicao::AbrirAnexo() {
    const int linha = dbgAnexos->currentRow();
    if (linha < 0 || linha >= FProduto.Anexos.size()) return;
    TServicos::Shell().Abrir(TProdutosComposicao::GravarArquivoAnexo(FProduto.Anexos[linha], QDir::tempPath()));
}

void TfrmCadProdutosComposicao::ExcluirAnexo() {
    const int linha = dbgAnexos->currentRow();
    if (linha < 0 || linha >= FProduto.Anexos.size()) return;
    if (::MessageBox(QStringLiteral("Confirma a exclusão do anexo?"), QStringLiteral("Excluir Anexo"),
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    Editar();
    FProduto.Anexos.removeAt(linha);
    MostrarAnexos();
}
