#include "fmCadProdutos.h"

#include "dmCadProdutos.h"
#include "fmCadClasses.h"
#include "fmCadMarcas.h"
#include "fmDlgCadNCMSimplificado.h"
#include "fmDlgConsultarGTIN.h"
#include "fmDlgInicializarEstoqueSetor.h"
#include "fmDlgPesquisaANP.h"
#include "fmDlgPesquisaCST.h"
#include "fmDlgPesquisaCSTIPI.h"
#include "fmDlgPesquisaClasse.h"
#include "fmDlgPesquisaCodigoNCM.h"
#include "fmDlgPesquisaMarcas.h"
#include "fmDlgPesquisaUnidadesMedida.h"
#include "fmDlgShowInfo.h"
#include "repFichaProduto.h"

#include <CustomEdit.h>
#include <DBClient.h>
#include <Dinheiro.h>
#include <dmNCM.h>
#include <Guard.h>
#include <Math.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <dmImageLists.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <DBGrids.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgListaReservas.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgProductImageView.h>
#include <frProductThumbnailsView.h>
#include <uProductImagesServicesFactory.h>
#include <fmDlgPesquisaProduto.h>
#include <repAuditoria.h>
#include <uAppCoreString.h>
#include <uDemoCalcPrVenda.h>
#include <uEmpresaAtual.h>
#include <uQD_Proc.h>
#include <uVarConst.h>
#include <uWmsConferenciaMercadorias.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>
#include <ztDBUtils.h>
#include <ztDialogs.h>

#include <QApplication>
#include <QScopeGuard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace fmCadProdutos_impl {

const QString Titulo = QStringLiteral("Cadastro de produtos");
// What the code edit shows while the system is to number the new product.
const QString CodigoAutomatico = QStringLiteral("(Auto)");
const QString CodigoInvalido =
    QString::fromUtf8("Código de produto inválido. Informe um código válido e tente novamente.");

// The six sale prices, by kind: column, margin, caption.
struct TPreco {
    const char* Coluna;
    const char* Margem;
    const char* Legenda;
    const char* Demonstracao;
};
const TPreco Precos[6] = {
    {"NPRECOVENDALIQ", "NLUCRO", "Preço Varejo AV", "Pr. Varejo AV"},
    {"NPRECOVENDA", "NLUCRO", "Preço Varejo AP", "Pr. Varejo AP"},
    {"NPRECO_A", "NLUCRO_A", "Preço p/ Cliente A:", "Preço A"},
    {"NPRECO_B", "NLUCRO_B", "Preço p/ Cliente B:", "Preço B"},
    {"NPRECOATACADO_AV", "NLUCRO2", "Preço Atacado AV", "Pr. Atacado AV"},
    {"NPRECOATACADO_AP", "NLUCRO2", "Preço Atacado AP", "Pr. Atacado AP"},
};

// The key fields of the "Geral" tab: column, right, message when unknown.
struct TChave {
    const char* Coluna;
    const char* Programa;
    const char* NaoCadastrado;
    bool Aviso;  // a warning box; else a plain message
};
const TChave Chaves[5] = {
    {"ACLASSE", "CLASSES", "Grupo não cadastrado", false},
    {"ASUBCLASSE", "SUBCLASSES", "Subgrupo não cadastrada", true},
    {"ICODFORN", "FORNECEDORES", "Fornecedor não cadastrado", true},
    {"FABRICANTE_ID", "FORNECEDORES", "Fabricante não cadastrado", true},
    {"MARCA_ID", "MARCAS", "Marca não cadastrada!", true},
};
enum { kGrupo, kSubgrupo, kFornecedor, kFabricante, kMarca };

bool Pode(bool (TPermissoes::*Teste)(const QString&) const, const QString& Chave) {
    return UsuarioLogado && (UsuarioLogado->Permissoes().*Teste)(Chave);
}

void ExigirDireitoPlano(const QString& Chave, bool (TPermissoes::*Teste)(const QString&) const) {
    if (!Pode(Teste, Chave)) throw Exception(QStringLiteral("Acesso negado"));
}

QColor Cor(TCorPreco C) {
    switch (C) {
    case TCorPreco::Dourado: return QColor(0x80, 0x80, 0x00);
    case TCorPreco::Vermelho: return QColor(0xFF, 0x00, 0x00);
    case TCorPreco::Azul: return QColor(0x00, 0x00, 0xFF);
    default: return QColor();
    }
}

void PintarPreco(QWidget* W, const QColor& C) {
    QPalette p = W->palette();
    const QColor texto = C.isValid() ? C : W->style()->standardPalette().color(QPalette::Text);
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::WindowText, texto);
    W->setPalette(p);
}

// The hook when a test or the start-up set one, else the search dialog; the
// key is the bundle's Chave as text.
bool Escolher(const std::function<bool(QString&)>& Gancho, bool (*Dialogo)(IBundlePtr&), QString& Codigo,
              const char* Chave = "codigo") {
    if (Gancho) return Gancho(Codigo);
    IBundlePtr dados;
    if (!Dialogo(dados) || !dados) return false;
    Codigo = dados->GetString(QLatin1String(Chave));
    return true;
}

bool EscolherCst(const std::function<bool(QString&)>& Gancho, bool (*Dialogo)(QString&), QString& Codigo) {
    return Gancho ? Gancho(Codigo) : Dialogo(Codigo);
}

bool CstIpiSaida(QString& CST) { return TfrmDlgPesquisaCSTIPI::SelecionarPorTipo(CST, 1); }

QString Formatar4(Currency Valor) { return FormatCurr(QStringLiteral("#,##0.0000"), Valor); }

// A grid of label-editor pairs.
class TGrade {
public:
    explicit TGrade(QWidget* Pai) : FPai(Pai), FGrade(new QGridLayout(Pai)) {
        FGrade->setContentsMargins(8, 8, 8, 8);
        FGrade->setHorizontalSpacing(8);
        FGrade->setVerticalSpacing(3);
    }
    template <class T>
    T* Por(const QString& Rotulo, T* Editor, int Linha, int Coluna, int Largura = 1, QLabel** Rot = nullptr) {
        auto* r = new QLabel(Rotulo, FPai);
        r->setBuddy(Editor);
        Editor->setParent(FPai);
        FGrade->addWidget(r, Linha * 2, Coluna, 1, Largura);
        FGrade->addWidget(Editor, Linha * 2 + 1, Coluna, 1, Largura);
        if (Rot) *Rot = r;
        return Editor;
    }
    void Fim() {
        FGrade->setRowStretch(FGrade->rowCount(), 1);
        FGrade->setColumnStretch(FGrade->columnCount(), 1);
    }
    QGridLayout* Layout() const { return FGrade; }

private:
    QWidget* FPai;
    QGridLayout* FGrade;
};

}  // namespace fmCadProdutos_impl

using namespace fmCadProdutos_impl;

TfrmCadProdutos::TServicos TfrmCadProdutos::ServicosPadrao() {
    TServicos s;
    s.AbrirGrupo = [](const QVariant& Codigo) { TfrmCadClasses::Exibir(Codigo); };
    s.AbrirSubgrupo = [](const QVariant& Codigo) { TfrmCadSubClasses::Exibir(Codigo); };
    s.AbrirMarca = [](const QVariant& Id) { TfrmCadMarcas::Exibir(Id); };
    s.ConsultarGTIN = &TfrmDlgConsultarGTIN::Consultar;
    return s;
}

TfrmCadProdutos::TServicos& TfrmCadProdutos::Servicos() {
    static TServicos servicos = ServicosPadrao();
    return servicos;
}

TfrmCadProdutos::TfrmCadProdutos(QWidget* Owner) : TfrmCadDataSet(Owner) {
    for (TCorPreco& c : FCores) c = TCorPreco::Normal;
    CriarComponentes();
}

TfrmCadProdutos::~TfrmCadProdutos() {
    DSDados.OnDataChange = nullptr;
    DSDados.OnStateChange = nullptr;
    dlcbAliquotas->SetListSource(nullptr);
    for (TDataSource* d : {&DSDados, &DSUnidades, &DSSemelhantes, &DSFornecedores, &DSEstoque, &DSFCP, &DSUltCompras,
                           &DSHistoricoPreco, &DSHistorico, &DSAliquotas})
        d->SetDataSet(nullptr);
    delete FDados;
}

TProdutos& TfrmCadProdutos::Produtos() const { return FDados->Produtos(); }

// ---- Layout ------------------------------------------------------------------------------

void TfrmCadProdutos::CriarComponentes() {
    setObjectName(QStringLiteral("frmCadProdutos"));
    SetCaption(QStringLiteral("Cadastro de Produtos"));
    SetChavePrograma(QStringLiteral("PRODUTOS"));
    SetClientSize(1040, 660);

    auto* cabecalho = new QWidget(this);
    TGrade topo(cabecalho);
    edtCodigo = new TztEdit(nullptr, QStringLiteral("edtCodigo"));
    edtCodigo->SetMaxLength(14);
    edtCodigo->setFixedWidth(120);
    auto* codigo = new QWidget;
    auto* linha = new QHBoxLayout(codigo);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(edtCodigo);
    spdFindProduto = new TSpeedButton(codigo, QStringLiteral("spdFindProduto"));
    spdFindProduto->SetFlat(true);
    spdFindProduto->setToolTip(QStringLiteral("Pesquisar produto (F3)"));
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    spdFindProduto->SetGlyph(lupa);
    linha->addWidget(spdFindProduto);
    topo.Por(QString::fromUtf8("Código"), codigo, 0, 0);
    edtDescricao = new TDBEdit(nullptr, QStringLiteral("edtDescricao"));
    edtDescricao->SetDataSource(&DSDados);
    edtDescricao->SetDataField(QStringLiteral("ADESCRICAO"));
    edtDescricao->setMinimumWidth(420);
    InstalarFiltro(edtDescricao, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    topo.Por(QString::fromUtf8("Descrição"), edtDescricao, 0, 1);
    edtCodBarras = new TDBEdit(nullptr, QStringLiteral("edtCodBarras"));
    edtCodBarras->SetDataSource(&DSDados);
    edtCodBarras->SetDataField(QStringLiteral("ACODBARRAS"));
    edtCodBarras->SetMaxLength(14);
    edtCodBarras->setFixedWidth(130);
    auto* barras = new QWidget;
    auto* lb = new QHBoxLayout(barras);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addWidget(edtCodBarras);
    auto* gtin = new TSpeedButton(barras, QStringLiteral("spdConsultarGTIN"));
    gtin->SetFlat(true);
    gtin->setToolTip(QString::fromUtf8("Clique aqui ou pressione F3 para consultar os dados referentes ao código de "
                                       "barras (GTIN) na sefaz"));
    gtin->SetGlyph(lupa);
    lb->addWidget(gtin);
    Ligar(gtin, &QToolButton::clicked, this, [this] { Guard([this] { ConsultarGTIN(); }); });
    topo.Por(QStringLiteral("Código de Barras"), barras, 0, 2);
    {
        // The product's code in the Fortes accounting package, for the personalisations that use it.
        pnlCodFortes = new QWidget;
        auto* l = new QVBoxLayout(pnlCodFortes);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(3);
        auto* fortes = new TDBEdit(nullptr, QStringLiteral("edtCodFortes"));
        fortes->SetDataSource(&DSDados);
        fortes->SetDataField(QStringLiteral("COD_FORTES"));
        fortes->setFixedWidth(100);
        auto* r = new QLabel(QString::fromUtf8("Cód. Fortes"));
        r->setBuddy(fortes);
        l->addWidget(r);
        l->addWidget(fortes);
        topo.Layout()->addWidget(pnlCodFortes, 0, 3, 2, 1);
    }
    topo.Fim();
    AdicionarAoCorpo(cabecalho);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tsGeral = CriarAbaGeral();
    PageControl1->addTab(tsGeral, QStringLiteral("Ge&ral"));
    tsTributos = CriarAbaTributos();
    PageControl1->addTab(tsTributos, QString::fromUtf8("Parâmetros Tributários e de Custo"));
    tsPrecos = CriarAbaPrecos();
    PageControl1->addTab(tsPrecos, QString::fromUtf8("&Preços"));
    tsEstoque = CriarAbaEstoque();
    PageControl1->addTab(tsEstoque, QStringLiteral("Esto&que"));
    const auto memo = [this](const char* Nome, const char* Campo, int Maximo) {
        auto* m = new TDBMemo(nullptr, QLatin1String(Nome));
        m->SetDataSource(&DSDados);
        m->SetDataField(QLatin1String(Campo));
        (void)Maximo;
        return m;
    };
    auto* caracteristicas = new QWidget;
    (new QVBoxLayout(caracteristicas))->addWidget(memo("memObsComplementar", "AOBS_COMPLEMENTAR", 0));
    PageControl1->addTab(caracteristicas, QString::fromUtf8("Características"));
    tsSemelhantes = CriarAbaLista(
        QStringLiteral("Lançamento de Semelhantes"), dbgSemelhantes, "dbgSemelhantes", DSSemelhantes,
        QString::fromUtf8("Nesta opção você irá fazer a ligação entre os produtos que são semelhantes.\n"
                          "Digite o código, a referência ou o código de barras do produto semelhante no GRID; "
                          "para concluir clique no botão GRAVAR.\n"
                          "* Tipo de semelhança: (U) Unidirecional, (B) Bidirecional"));
    PageControl1->addTab(tsSemelhantes, QStringLiteral("Semelhantes"));
    auto* aplicacao = new QWidget;
    {
        auto* v = new QVBoxLayout(aplicacao);
        v->addWidget(memo("memObservacao", "AOBSERVACAO", 5000), 2);
        v->addWidget(new QLabel(QString::fromUtf8("Observações Tributárias/Fiscais")));
        v->addWidget(memo("memObsTrib", "AOBS_TRIB", 0), 1);
    }
    PageControl1->addTab(aplicacao, QString::fromUtf8("Aplicação / Observações"));
    tsEstatisticas = CriarAbaEstatisticas();
    PageControl1->addTab(tsEstatisticas, QString::fromUtf8("Estatísticas"));
    tsHistoricos = CriarAbaHistoricos();
    PageControl1->addTab(tsHistoricos, QString::fromUtf8("Históricos"));
    tsUnidades = CriarAbaLista(QString::fromUtf8("Unidades de transformação:"), dbgProdutosUnidades,
                               "dbgProdutosUnidades", DSUnidades, QString());
    PageControl1->addTab(tsUnidades, QStringLiteral("Unidades"));
    auto* referencias = new QWidget;
    {
        auto* v = new QVBoxLayout(referencias);
        memReferenciasAdicionais = memo("memReferenciasAdicionais", "REFERENCIAS_ADICIONAIS", 2000);
        v->addWidget(memReferenciasAdicionais);
        lblQtdeCaracteres = new QLabel(QStringLiteral("Qtde Caracteres: 0"));
        lblQtdeCaracteres->setObjectName(QStringLiteral("lblQtdeCaracteres"));
        v->addWidget(lblQtdeCaracteres);
        Ligar(memReferenciasAdicionais, &QPlainTextEdit::textChanged, this, [this] {
            lblQtdeCaracteres->setText(
                QStringLiteral("Qtde Caracteres: %1").arg(memReferenciasAdicionais->toPlainText().size()));
        });
    }
    PageControl1->addTab(referencias, QString::fromUtf8("Referências Adicionais"));
    tsFornecedores = CriarAbaLista(QStringLiteral("Fornecedores"), dbgFornecedores, "dbgFornecedores",
                                   DSFornecedores, QString());
    PageControl1->addTab(tsFornecedores, QStringLiteral("Fornecedores"));
    AdicionarAoCorpo(PageControl1);

    actImprimir->SetCaption(QStringLiteral("&Imprimir"));
    actImprimir->OnExecute = [this](TAction&) { Imprimir(); };
    actPesquisa->OnExecute = [this](TAction&) { PesquisarProduto(); };
    // F3 is each field's own search (FormKeyDown), the product's only where
    // the field has none: the action's shortcut would take it from them all.
    actPesquisa->SetShortCut(QKeySequence());
    Ligar(spdFindProduto, &QToolButton::clicked, this, [this] { Guard([this] { PesquisarProduto(); }); });
    Ligar(edtCodigo, &TztCustomEdit::Exit, this, [this] { SairDoCodigo(); });
    // Typing another code abandons the pending changes.
    Ligar(edtCodigo, &QLineEdit::textEdited, this, [this] {
        TDataSet& d = Produtos().GetDataSet();
        if (!FIncluindoCodigo && EmEdicao(d)) Cancelar();
    });
    DSDados.OnDataChange = [this](QObject*, TField* Field) { Guard([&] { DSDadosDataChange(Field); }); };
}

QWidget* TfrmCadProdutos::CriarAbaGeral() {
    auto* aba = new QWidget;
    TGrade g(aba);
    const auto edit = [this](const char* Nome, const char* Campo, int Largura, TFiltroTecla Filtro = nullptr) {
        auto* e = new TDBEdit(nullptr, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        if (Largura > 0) e->setFixedWidth(Largura);
        if (Filtro) InstalarFiltro(e, Filtro);
        return e;
    };
    const auto nome = [](const char* Nome) {
        auto* e = new TztEdit(nullptr, QLatin1String(Nome));
        e->SetReadOnly(true);
        e->setMinimumWidth(240);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // A key edit with its name box, search and go-to buttons.
    const auto chave = [&](int Chave, const char* Rotulo, const char* Nome, TDBEdit*& Edit, TztEdit*& Caixa,
                           int Linha) {
        Edit = edit(Nome, Chaves[Chave].Coluna, 70, &TfrmToolBarForm::SomenteNumerosKeyPress);
        Edit->SetMaxLength(7);
        Caixa = nome((QStringLiteral("edtNome") + QLatin1String(Nome + 3)).toLatin1().constData());
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Edit);
        for (const auto& [imagem, dica, pesquisa] : {std::tuple{24, "Pesquisar (F3)", true}, std::tuple{4, "Ir para o cadastro", false}}) {
            auto* b = new TSpeedButton(w, QStringLiteral("spd%1%2").arg(pesquisa ? QStringLiteral("Find") : QStringLiteral("Goto"), QLatin1String(Nome + 3)));
            b->SetFlat(true);
            b->setToolTip(QString::fromUtf8(dica));
            QPixmap glifo;
            CarregarImagemDaBarra(imagem, glifo);
            b->SetGlyph(glifo);
            l->addWidget(b);
            Ligar(b, &QToolButton::clicked, this, [this, Chave, pesquisa = pesquisa] {
                Guard([&] {
                    if (pesquisa)
                        Pesquisar(Chave);
                    else
                        IrPara(Chave);
                });
            });
        }
        l->addWidget(Caixa, 1);
        g.Por(QString::fromUtf8(Rotulo), w, Linha, 0, 3);
        Ligar(Edit, &TztCustomEdit::Exit, this, [this, Chave] { ConferirChave(Chave); });
    };
    chave(kGrupo, "Grupo", "edtGrupo", edtGrupo, edtNomeGrupo, 0);
    chave(kSubgrupo, "Subgrupo", "edtSubgrupo", edtSubgrupo, edtNomeSubgrupo, 1);
    chave(kFornecedor, "Fornecedor", "edtFornecedor", edtFornecedor, edtNomeFornecedor, 2);
    chave(kFabricante, "Fabricante", "edtFabricante", edtFabricante, edtNomeFabricante, 3);
    chave(kMarca, "Marca", "edtMarca", edtMarca, edtNomeMarca, 4);
    g.Por(QString::fromUtf8("Marca (texto)"), edit("edtMarcaTexto", "MARCA", 200, &TfrmToolBarForm::NomesMaiusculosKeyPress), 4, 3);
    g.Por(QString::fromUtf8("Referência"), edit("edtReferencia", "AREFERENCIA", 160, &TfrmToolBarForm::ReferenciaKeyPress), 0, 3);
    auto* unidade = edit("edtUnidade", "AUNIDADE", 60, &TfrmToolBarForm::NomesMaiusculosKeyPress);
    unidade->SetMaxLength(6);
    g.Por(QStringLiteral("Unidade"), unidade, 1, 3);
    auto* tipo = new TztDbValueCombobox(nullptr, QStringLiteral("cboTipoProduto"));
    {
        TStringList itens, valores;
        TTiposProduto::PreencherCombo(itens, valores);
        tipo->SetStyle(csDropDownList);
        QStringList i, v;
        for (int k = 0; k < itens.Count(); ++k) i << itens[k];
        for (int k = 0; k < valores.Count(); ++k) v << valores[k];
        tipo->SetItems(i);
        tipo->SetValues(v);
        tipo->SetDataSource(&DSDados);
        tipo->SetDataField(QStringLiteral("TIPOPRODUTO"));
    }
    g.Por(QStringLiteral("Tipo de Produto"), tipo, 2, 3);
    g.Por(QString::fromUtf8("Localização"), edit("edtLocalizacao", "ALOCALIZACAO", 120, &TfrmToolBarForm::LocalizacaoKeyPress), 3, 3);
    g.Por(QStringLiteral("Qtd/Embalagem"), edit("edtEmbalagem", "AEMBALAGEM", 80), 5, 0);
    g.Por(QStringLiteral("Peso Bruto(Kg)"), edit("edtPesoBruto", "NPESO_BRUTO", 80), 5, 1);
    g.Por(QString::fromUtf8("Peso Líquido(Kg)"), edit("edtPesoLiq", "NPESO_LIQ", 80), 5, 2);
    g.Por(QString::fromUtf8("Gênero"), edit("edtGenero", "GENERO", 60, &TfrmToolBarForm::NomesMaiusculosKeyPress), 5, 3);
    g.Por(QString::fromUtf8("Cód. Fabr."), edit("edtCodFabr", "COD_FABR", 140), 6, 0);
    g.Por(QStringLiteral("FCI (Ficha de conteúdo de importação)"), edit("edtNumFCI", "NUM_FCI", 280), 6, 1, 2);
    auto* fiscal = new TDBMemo(nullptr, QStringLiteral("memDescricaoFiscal"));
    fiscal->SetDataSource(&DSDados);
    fiscal->SetDataField(QStringLiteral("ADESCRICAO_FISCAL"));
    fiscal->setFixedHeight(48);
    g.Por(QString::fromUtf8("Informação Adicional p/ Nota Fiscal:"), fiscal, 7, 0, 4);
    // A row of "T"/"F" marks; each box also lands in its pointer when one is given.
    struct TMarca {
        QWidget** Destino;
        const char* Nome;
        const char* Campo;
        const char* Legenda;
    };
    const auto linhaDeMarcas = [&](std::initializer_list<TMarca> Marcas, int Linha) {
        auto* linha = new QWidget;
        auto* l = new QHBoxLayout(linha);
        l->setContentsMargins(0, 0, 0, 0);
        for (const TMarca& m : Marcas) {
            auto* c = new TDBCheckBox(linha, QLatin1String(m.Nome));
            c->SetCaption(QString::fromUtf8(m.Legenda));
            c->SetDataSource(&DSDados);
            c->SetDataField(QLatin1String(m.Campo));
            l->addWidget(c);
            if (m.Destino) *m.Destino = c;
        }
        l->addStretch();
        g.Layout()->addWidget(linha, Linha, 0, 1, 4);
    };
    linhaDeMarcas({{nullptr, "chkInativo", "LINATIVO", "Inativo"},
                   {nullptr, "chkPesavel", "LPESAVEL", "Pesável"},
                   {nullptr, "chkListaPrecos", "LSAINALISTADEPRECOS", "Sai na Lista de Preços"},
                   {nullptr, "chkBalanco", "LBALANCO", "Em Balanço"},
                   {nullptr, "chkVendaFrac", "VENDA_FRAC", "Venda Fracionada"}},
                  16);
    // The marks that only some companies see (personalisation, production module).
    linhaDeMarcas({{&chkUpdated, "chkUpdated", "UPDATED", "Atlz Preço"},
                   {&chkLote, "chkControlarValidadeLote", "LCONTROLAR_VALIDADE_LOTE", "Controla Validade do Lote"},
                   {&chkSerial, "chkPossuiSerialProducao", "LPOSSUI_SERIAL_PRODUCAO", "Possui Serial de Produção"}},
                  17);
    edtUltCodigo = new TztEdit(nullptr, QStringLiteral("edtUltCodigo"));
    edtUltCodigo->SetReadOnly(true);
    edtUltCodigo->setFixedWidth(100);
    g.Por(QString::fromUtf8("Ult. Código"), edtUltCodigo, 9, 0);
    auto* cadastro = edit("edtDtCadastro", "DCADASTRO", 100);
    cadastro->SetReadOnly(true);
    g.Por(QStringLiteral("Dt. Cadastro:"), cadastro, 9, 1);
    auto* atlz = edit("edtDtAtlzPreco", "DULT_ATLZ_PRECO", 100);
    atlz->SetReadOnly(true);
    g.Por(QString::fromUtf8("Dt. Atlz Preço:"), atlz, 9, 2);
    pnlUltCompraVenda = new QWidget;
    {
        auto* l = new QHBoxLayout(pnlUltCompraVenda);
        l->setContentsMargins(0, 0, 0, 0);
        for (const auto& [nome, campo, legenda] : {std::tuple{"edtUltCompraGeral", "DULTIMACOMPRA", "Ult. Compra:"},
                                                   std::tuple{"edtUltVendaGeral", "DULTIMAVENDA", "Ult. Venda:"}}) {
            auto* e = edit(nome, campo, 90);
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            auto* r = new QLabel(QString::fromUtf8(legenda));
            r->setBuddy(e);
            l->addWidget(r);
            l->addWidget(e);
        }
    }
    g.Layout()->addWidget(pnlUltCompraVenda, 19, 3, 1, 2);
    g.Layout()->addWidget(CriarPainelFotos(), 0, 5, 14, 1, Qt::AlignTop);
    g.Fim();
    return aba;
}

QWidget* TfrmCadProdutos::ComPesquisa(QWidget* Edit, const char* Nome, TPesquisaTributo Tipo) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Edit);
    w->setFocusProxy(Edit);
    auto* b = new TSpeedButton(w, QLatin1String(Nome));
    b->SetFlat(true);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    b->SetGlyph(lupa);
    l->addWidget(b);
    l->addStretch();
    Ligar(b, &QToolButton::clicked, this, [this, Tipo] { Guard([this, Tipo] { PesquisarTributo(Tipo); }); });
    return w;
}

QWidget* TfrmCadProdutos::CriarAbaTributos() {
    auto* aba = new QWidget;
    auto* h = new QHBoxLayout(aba);
    const auto edit = [this](const char* Nome, const char* Campo, int Largura = 70) {
        auto* e = new TDBEdit(nullptr, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        return e;
    };
    auto* compra = new QGroupBox(QStringLiteral("COMPRA"));
    TGrade c(compra);
    c.Por(QString::fromUtf8("ICMS de Compra:"), edit("edtPercICMSCompra", "NICMSCOMPRA"), 0, 0, 1, &lblICMSCompra);
    c.Por(QStringLiteral("IPI de Compra:"), edit("edtPercIPI", "NIPI"), 1, 0);
    c.Por(QStringLiteral("Seguro:"), edit("edtPercSeguro", "NSEGURO"), 2, 0);
    c.Por(QStringLiteral("Frete:"), edit("edtPercFrete", "NFRETE"), 3, 0);
    c.Por(QStringLiteral("ICMS Frete:"), edit("edtPercICMSFrete", "NPERCICMSFRETE"), 4, 0);
    c.Por(QString::fromUtf8("Despesas Acessórias:"), edit("edtPercDespesas", "NDESPESASACESSORIAS"), 5, 0);
    c.Por(QString::fromUtf8("Fator de Redução:"), edit("edtFatorReducaoCompra", "NFATORREDUCAO_COMPRA"), 6, 0);
    edtPercAgregado = c.Por(QStringLiteral("Agregado:"), edit("edtPercAgregado", "NAGREGADO"), 7, 0);
    c.Por(QStringLiteral("Custo Adicional:"), edit("edtPercCustoAdic", "NPERCCUSTOADIC"), 8, 0);
    lblInfoICMSCompra = new QLabel(compra);
    lblInfoICMSCompra->setObjectName(QStringLiteral("lblInfoICMSCompra"));
    lblInfoICMSCompra->setWordWrap(true);
    c.Layout()->addWidget(lblInfoICMSCompra, 18, 0, 1, 2);
    c.Fim();
    h->addWidget(compra);

    auto* venda = new QGroupBox(QStringLiteral("VENDA"));
    TGrade v(venda);
    edtPercICMSVenda = v.Por(QString::fromUtf8("ICMS de Venda:"), edit("edtPercICMSVenda", "NICMSVENDA"), 0, 0);
    v.Por(QStringLiteral("ISS:"), edit("edtPercISS", "NISS"), 0, 1);
    dlcbAliquotas = new TDBLookupComboBox(nullptr, QStringLiteral("dlcbAliquotas"));
    dlcbAliquotas->SetListSource(&DSAliquotas);
    dlcbAliquotas->SetKeyField(QStringLiteral("ALIQUOTA"));
    dlcbAliquotas->SetListField(QStringLiteral("DESCRICAO"));
    dlcbAliquotas->SetDataSource(&DSDados);
    dlcbAliquotas->SetDataField(QStringLiteral("APOSICAOALIQUOTA"));
    dlcbAliquotas->setMaxVisibleItems(8);
    v.Por(QString::fromUtf8("Alíq. efetiva ICMS(CF):"), dlcbAliquotas, 1, 0);
    auto* legenda = new TztDbValueCombobox(nullptr, QStringLiteral("ztDbValueCombobox1"));
    legenda->SetStyle(csDropDownList);
    legenda->SetItems({QStringLiteral("T - Tributado"), QStringLiteral("I - Isento"), QStringLiteral("F - Subst Trib."),
                       QString::fromUtf8("N - Não incidência"), QStringLiteral("S - Trib. pelo ISS")});
    legenda->SetValues({QStringLiteral("T"), QStringLiteral("I"), QStringLiteral("F"), QStringLiteral("N"),
                        QStringLiteral("S")});
    legenda->SetDataSource(&DSDados);
    legenda->SetDataField(QStringLiteral("ALEGENDAALIQUOTA"));
    v.Por(QString::fromUtf8("Tributação:"), legenda, 1, 1);
    v.Por(QString::fromUtf8("Fator de Redução:"), edit("edtFatorReducao", "NFATORREDUCAO"), 2, 0);
    auto* cst = edit("edtSituacaoTrib", "ASITUACAOTRIB", 60);
    cst->setToolTip(QString::fromUtf8(
        "CST - Código da situação tributária do ICMS\nObs.: Pressione F3 para pesquisar as CST's disponíveis."));
    v.Por(QStringLiteral("CST ICMS:"), ComPesquisa(cst, "spdFindCstIcms", ptCstIcms), 2, 1);
    auto* ncm = edit("edtClass_Fiscal", "CLASS_FISCAL", 100);
    ncm->SetMaxLength(10);
    v.Por(QString::fromUtf8("Código NCM:"), ComPesquisa(ncm, "spdFindClass_Fiscal", ptNCM), 3, 0);
    auto* cest = edit("edtCEST", "CEST", 80);
    cest->SetMaxLength(7);
    InstalarFiltro(cest, &TfrmToolBarForm::SomenteNumerosKeyPress);
    v.Por(QStringLiteral("CEST:"), cest, 3, 1);
    v.Por(QString::fromUtf8("Classif. Serviço:"), edit("edtClassServico", "CLASS_FISCAL_SERVICO"), 4, 0);
    auto* mod = new TztDbValueCombobox(nullptr, QStringLiteral("cboModBCICMS"));
    mod->SetStyle(csDropDownList);
    mod->SetItems({QStringLiteral("0 - Margem Valor Agregado (%)"), QStringLiteral("1 - Pauta (valor)"),
                   QString::fromUtf8("2 - Preço Tabelado Max. (valor)"), QString::fromUtf8("3 - Valor da Operação")});
    mod->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    mod->SetDataSource(&DSDados);
    mod->SetDataField(QStringLiteral("MODBASECALC_ICMS"));
    v.Por(QStringLiteral("Mod. Base Calc. ICMS:"), mod, 5, 0, 2);
    auto* anp = edit("edtCodANP", "COD_ANP", 100);
    anp->setToolTip(QString::fromUtf8("ANP (Agência Nacional do Petróleo)"));
    v.Por(QString::fromUtf8("Cód. ANP:"), ComPesquisa(anp, "spdFindANP", ptANP), 6, 0);
    edtIPIVenda = v.Por(QString::fromUtf8("Alíquota de IPI:"), edit("edtIPIVenda", "NIPI_VENDA"), 6, 1);
    v.Por(QStringLiteral("CST IPI:"), edit("edtCstIpi", "CST_IPI", 60), 7, 0);
    auto* nota = new QLabel(QString::fromUtf8("*Código de Situação Tributária"), venda);
    v.Layout()->addWidget(nota, 16, 0, 1, 2);
    v.Fim();
    h->addWidget(venda);

    auto* obs = new TztDbValueCombobox(nullptr, QStringLiteral("dvcbObservacoes"));
    obs->SetStyle(csDropDownList);
    obs->setToolTip(QStringLiteral("Pressione \"Delete\" para limpar o campo."));
    QStringList itens, valores;
    for (int n = 1; n <= 5; ++n) {
        itens << (Config ? Config->GetObservacaoNota(n) : QString());
        valores << QString::number(n);
    }
    obs->SetItems(itens);
    obs->SetValues(valores);
    obs->SetDataSource(&DSDados);
    obs->SetDataField(QStringLiteral("NOBS_NOTA"));
    auto* coluna = new QVBoxLayout;
    coluna->addWidget(new QLabel(QStringLiteral("Obs. p/ Nota:")));
    coluna->addWidget(obs);
    coluna->addStretch();
    h->addLayout(coluna, 1);

    // The FCP rates of the NCM row, by region.
    static const struct {
        const char* Regiao;
        const char* UFs[9][2];
    } Regioes[] = {
        {"Alíquota FCP (Região Nordeste)",
         {{"CE", "Ceará (Única de 2%)"}, {"PI", "Piauí (Possível: 1% ou 2%)"}, {"MA", "Maranhão (Única de 2%)"},
          {"PE", "Pernambuco (Máxima de 2%)"}, {"RN", "Rio Grande do Norte (Única de 2%)"},
          {"AL", "Alagoas (Possível: 1%, 2% ou 3%)"}, {"SE", "Sergipe (Única de 2%)"}, {"PB", "Paraíba (Máxima de 2%)"},
          {"BA", "Bahia (Única de 2%)"}}},
        {"Alíquota FCP (Região Norte)",
         {{"RR", "Roraima (UF não possui FCP)"}, {"AP", "Amapá (UF não possui FCP)"}, {"PA", "Pará (UF não possui FCP)"},
          {"AM", "Amazonas (Possível: 1,6,% 1,9% ou 2%)"}, {"AC", "Acre (Máxima de 2%)"},
          {"RO", "Rondônia (Única de 2%)"}, {"TO", "Tocantins (Única de 2%)"}}},
        {"Alíquota FCP (Região Centro-Oeste)",
         {{"MT", "Mato Grosso (Única de 2%)"}, {"MS", "Mato Grosso do Sul (Única de 2%)"}, {"GO", "Goiás (Máxima de 2%)"},
          {"DF", "Distrito Federal (Única de 2%)"}}},
        {"Alíquota FCP (Região Sudeste)",
         {{"MG", "Minas Gerais (Única de 2%)"}, {"ES", "Espírito Santo (Única de 2%)"}, {"SP", "São Paulo (Única de 2%)"},
          {"RJ", "Rio de Janeiro (Máxima de 2%)"}}},
        {"Alíquota FCP (Região Sull)",
         {{"PR", "Paraná (Máxima de 2%)"}, {"SC", "Santa Catarina (UF não possui FCP)"},
          {"RS", "Rio Grande do Sul (Única de 2%)"}}},
    };
    auto* fcp = new QVBoxLayout;
    for (const auto& r : Regioes) {
        auto* caixa = new QGroupBox(QString::fromUtf8(r.Regiao));
        auto* grade = new QGridLayout(caixa);
        grade->setContentsMargins(6, 4, 6, 4);
        grade->setVerticalSpacing(2);
        int i = 0;
        for (const auto& uf : r.UFs) {
            if (!uf[0]) break;
            auto* e = new TDBEdit(caixa, QStringLiteral("edtFCP%1").arg(QLatin1String(uf[0])));
            e->SetDataSource(&DSFCP);
            e->SetDataField(QStringLiteral("PERC_FCP_") + QLatin1String(uf[0]));
            e->setFixedWidth(52);
            e->setToolTip(QString::fromUtf8(uf[1]));
            auto* rotulo = new QLabel(QLatin1String(uf[0]) + QLatin1Char(':'), caixa);
            rotulo->setToolTip(e->toolTip());
            rotulo->setBuddy(e);
            grade->addWidget(rotulo, i / 3, (i % 3) * 2);
            grade->addWidget(e, i / 3, (i % 3) * 2 + 1);
            ++i;
        }
        fcp->addWidget(caixa);
    }
    fcp->addStretch();
    h->addLayout(fcp);
    return aba;
}

QWidget* TfrmCadProdutos::CriarAbaPrecos() {
    auto* aba = new QWidget;
    auto* h = new QHBoxLayout(aba);
    const auto edit = [this](const char* Nome, const char* Campo, int Largura = 90) {
        auto* e = new TDBEdit(nullptr, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->setFixedWidth(Largura);
        return e;
    };
    const auto botao = [this](QWidget* Pai, const char* Nome, const QString& Dica, int Imagem,
                              std::function<void()> Acao) {
        auto* b = new TSpeedButton(Pai, QLatin1String(Nome));
        b->SetFlat(true);
        b->setToolTip(Dica);
        QPixmap glifo;
        CarregarImagemDaBarra(Imagem, glifo);
        b->SetGlyph(glifo);
        Ligar(b, &QToolButton::clicked, this, [Acao] { Guard(Acao); });
        return b;
    };

    auto* custo = new QGroupBox(QString::fromUtf8("CALCULO DO CUSTO (SIMULAÇÃO)"));
    TGrade c(custo);
    c.Por(QStringLiteral("Base Calc. Pr Venda:"), edit("edtBaseCalcPreco", "BASE_CALCULO_PRECO"), 0, 0);
    static const char* const Simulacao[8][2] = {
        {"edtVrIPICompra", "IPI de compra: (+)"},      {"edtVrICMSCompra", "ICMS de Compra: (-)"},
        {"edtVrFreteCompra", "Frete de compra: (+)"},  {"edtVrICMSFrete", "ICMS do Frete: (-)"},
        {"edtVrSeguro", "Seguro: (+)"},                {"edtVrDespesas", "Despesas Acess.: (+)"},
        {"edtVrAgregado", "ICMS Subst. Tributária: (+)"}, {"edtVrCustoAdic", "Custo Adicional: (+)"}};
    for (int i = 0; i < 8; ++i) {
        edtSimulacao[i] = new TztEdit(nullptr, QLatin1String(Simulacao[i][0]));
        edtSimulacao[i]->SetReadOnly(true);
        edtSimulacao[i]->setFixedWidth(110);
        edtSimulacao[i]->setAlignment(Qt::AlignRight);
        c.Por(QString::fromUtf8(Simulacao[i][1]), edtSimulacao[i], 1 + i / 2, i % 2);
    }
    edtPrCustoBase = edit("edtPrCustoBase", "NPRECOSUGERIDO");
    edtPrCustoBase->SetReadOnly(true);
    auto* base = new QWidget;
    auto* bl = new QHBoxLayout(base);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(edtPrCustoBase);
    bl->addWidget(botao(base, "spdCalcPrecoCusto", QStringLiteral("Calcular o custo da base"), 70,
                        [this] { AtualizarPrecoCustoBase(); }));
    auto* reajustar = new QPushButton(QStringLiteral("Reajustar"), base);
    reajustar->setObjectName(QStringLiteral("spdCalcPrecoCustoMedio"));
    Ligar(reajustar, &QPushButton::clicked, this, [this] { Guard([this] { ReajustarPrecos(); }); });
    bl->addWidget(reajustar);
    c.Por(QStringLiteral("Pr Custo Base:"), base, 5, 0, 2, &lblPrCustoBase);
    c.Por(QString::fromUtf8("Preço de compra Líquido:"), edit("edtPrecoCompra", "NPRECOCOMPRA"), 6, 0);
    edtPrecoCusto = c.Por(QString::fromUtf8("Preço de Custo:"), edit("edtPrecoCusto", "NPRECOCUSTO"), 6, 1, 1, &lblPrecoCusto);
    for (const auto& [nome, campo, legenda, linha, coluna, leitura] :
         {std::tuple{"edtPrecoCompraNF", "NPRECOCOMPRA_NF", "Preço de Compra NF:", 7, 0, true},
          std::tuple{"edtPrecoCompraNFIPI", "NPRECOCOMPRA_NF_IPI", "Preço de Compra NF IPI:", 7, 1, true},
          std::tuple{"edtPrecoContabil", "NPRECOCONTABIL", "Custo Médio:", 8, 0, true},
          std::tuple{"edtPrTransferencia", "NPRECOTRANSF", "Preço de Transferência:", 8, 1, false}}) {
        auto* e = edit(nome, campo);
        e->SetReadOnly(leitura);
        c.Por(QString::fromUtf8(legenda), e, linha, coluna);
    }
    QString titulo1 = Config ? Config->GetTituloPrecoProdUsuario1().trimmed() : QString();
    QString titulo2 = Config ? Config->GetTituloPrecoProdUsuario2().trimmed() : QString();
    c.Por(titulo1.isEmpty() ? QString::fromUtf8("Preço do Usuário 1:") : titulo1, edit("edtPrecoUsuario1", "NPRECOUSUARIO1"), 9, 0);
    auto* usuario2 = edit("edtPrecoUsuario2", "NPRECOUSUARIO2");
    usuario2->SetReadOnly(true);
    c.Por(titulo2.isEmpty() ? QString::fromUtf8("Preço do Usuário 2:") : titulo2, usuario2, 9, 1);
    c.Fim();
    h->addWidget(custo);

    auto* venda = new QGroupBox(QString::fromUtf8("PREÇO DE VENDA"));
    TGrade v(venda);
    const QString legenda = QString::fromUtf8("Dourado =  Preço menor que o anterior, porém com margem positiva; "
                                              "Vermelho = Margem negativa; Azul = Preço maior que o anterior.");
    static const char* const Nomes[6] = {"edtPrecoVendaLiq", "edtPrecoVenda", "edtPrecoA",
                                         "edtPrecoB",        "edtPrecoAtacadoAV", "edtPrecoAtacadoAP"};
    static const char* const Margens[6] = {"edtLucro", nullptr, "edtLucroA", "edtLucroB", "edtLucro2", nullptr};
    for (int k = 0; k < 6; ++k) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        edtPrecos[k] = edit(Nomes[k], Precos[k].Coluna);
        edtPrecos[k]->setToolTip(legenda);
        l->addWidget(edtPrecos[k]);
        if (Margens[k]) {
            l->addWidget(new QLabel(QStringLiteral("Margem %")));
            l->addWidget(edit(Margens[k], Precos[k].Margem, 60));
        }
        l->addWidget(botao(w, QStringLiteral("spdShowCalc%1").arg(k).toLatin1().constData(),
                           QString::fromUtf8("Demonstração do cálculo"), 70, [this, k] { DemonstrarPreco(k); }));
        if (k == 1)
            l->addWidget(botao(w, "spdCalcPrecoVenda", QString::fromUtf8("Recalcular os preços de venda"), 70, [this] {
                ExigirProduto();
                ColocarEmEdicao();
                RecalcularPrecosVenda();
            }));
        l->addStretch();
        v.Por(QString::fromUtf8(Precos[k].Legenda), w, k, 0);
    }
    edtVrDescontoVarejo = new TztEdit(nullptr, QStringLiteral("edtVrDescontoVarejo"));
    edtVrDescontoAtacado = new TztEdit(nullptr, QStringLiteral("edtVrDescontoAtacado"));
    for (TztEdit* e : {edtVrDescontoVarejo, edtVrDescontoAtacado}) {
        e->SetReadOnly(true);
        e->setFixedWidth(90);
        e->setAlignment(Qt::AlignRight);
    }
    v.Por(QStringLiteral("Desconto (Varejo)"), edtVrDescontoVarejo, 6, 0);
    v.Por(QStringLiteral("Desconto (Atacado)"), edtVrDescontoAtacado, 7, 0);
    v.Fim();
    h->addWidget(venda);

    auto* outros = new QGroupBox(QString::fromUtf8("OUTROS PARÂMETROS P/ DETERMINAÇÃO DO PREÇO"));
    TGrade o(outros);
    o.Por(QString::fromUtf8("Qtde Mínima p/ Preço de Atacado"), edit("edtQtdeAtacado", "NQTDEATACADO"), 0, 0);
    o.Por(QStringLiteral("Comissão do Vendedor:"), edit("edtComissao", "NCOMISVEND"), 1, 0);
    o.Por(QStringLiteral("Desconto:"), edit("edtDesconto", "NOUTROS"), 2, 0);
    o.Fim();
    h->addWidget(outros);
    return aba;
}

QWidget* TfrmCadProdutos::CriarAbaEstoque() {
    auto* aba = new QWidget;
    auto* h = new QHBoxLayout(aba);
    auto* estoque = new QGroupBox(QStringLiteral("ESTOQUE"));
    TGrade g(estoque);
    static const struct {
        const char* Nome;
        const char* Campo;
        const char* Legenda;
        bool Editavel;
    } Campos[] = {{"edtEstoqInicial", "NESTOQINICIAL", "Estoque Inicial:", false},
                  {"edtEstoqAtual", "NESTOQATUAL", "Estoque Disponível:", false},
                  {"edtEstoqReserv", "NESTOQRESERV", "Estoque Reservado:", false},
                  {"edtEstoqBloq", "NESTOQBLOQ", "Estoque Ag. Marc. Preço:", false},
                  {"edtEstoqueMin", "NESTOQUEMIN", "Estoque Mínimo", true},
                  {"edtEstoqueMax", "NESTOQUEMAX", "Estoque Máximo:", true},
                  {"edtPontoRessup", "NPONTORESSUP", "Ponto de Ressup.:", true},
                  {"edtEstoqRMA", "NESTOQ_RMA", "Estoque RMA:", false},
                  {"edtDtEncerramento", "DENCERRAMENTO", "Ult. Balanço:", false},
                  {"edtContaCtb", "COD_CONTA_CTB", "Conta Contábil SPED", true}};
    int linha = 0;
    for (const auto& c : Campos) {
        auto* e = new TDBEdit(nullptr, QLatin1String(c.Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(c.Campo));
        e->setFixedWidth(110);
        if (!c.Editavel) {
            e->SetReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);  // the Tab key skips what cannot be typed
        }
        g.Por(QString::fromUtf8(c.Legenda), e, linha++, 0);
    }
    g.Fim();
    h->addWidget(estoque);
    auto* direita = new QVBoxLayout;
    dbgEstoque = new TztDBGrid(aba, QStringLiteral("dbgEstoque"));
    dbgEstoque->SetDataSource(&DSEstoque);
    dbgEstoque->SetReadOnly(true);
    dbgEstoque->setToolTip(QString::fromUtf8("Exibe todas as informação sobre o estoque nos setores"));
    {
        TColumns& c = dbgEstoque->Columns();
        c.Clear();
        c.Add(QStringLiteral("NOME"), QStringLiteral("Estoque")).SetWidth(160);
        c.Add(QStringLiteral("NESTOQINICIAL"), QStringLiteral("Inicial")).SetWidth(90);
        c.Add(QStringLiteral("NESTOQATUAL"), QString::fromUtf8("Disponível")).SetWidth(90);
        c.Add(QStringLiteral("NESTOQRESERV"), QStringLiteral("Reservado")).SetWidth(90);
        c.Add(QStringLiteral("NESTOQBLOQ"), QString::fromUtf8("Ag. Marc. Preço")).SetWidth(110);
    }
    auto* reservas = new TAction(&ActionList1, QStringLiteral("actRecuperarEstoqueReservado"));
    reservas->SetCaption(QStringLiteral("Recuperar Estoque Reservado do Setor"));
    reservas->OnExecute = [](TAction&) { TfrmDlgListaReservas::Exibir(); };
    dbgEstoque->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgEstoque->addAction(reservas);
    direita->addWidget(dbgEstoque, 1);
    auto* botoes = new QHBoxLayout;
    auto* auditoria = new QPushButton(QStringLiteral("Auditoria do Estoque"), aba);
    auditoria->setObjectName(QStringLiteral("btnAuditoria"));
    Ligar(auditoria, &QPushButton::clicked, this, [this] { Guard([this] { AuditarEstoque(); }); });
    auto* inicializar = new QPushButton(QStringLiteral("Iniciali&zar Estoque"), aba);
    inicializar->setObjectName(QStringLiteral("btnInicializarEstoque"));
    inicializar->setToolTip(QStringLiteral("Clique aqui para inicializar o estoque com a quantidade informada"));
    Ligar(inicializar, &QPushButton::clicked, this, [this] {
        Guard([this] {
            TfrmDlgInicializarEstoqueSetor::Abrir(Produtos().GetCodProduto());
            FDados->RecarregarEstoque();
        });
    });
    botoes->addWidget(auditoria);
    botoes->addWidget(inicializar);
    botoes->addStretch();
    direita->addLayout(botoes);
    h->addLayout(direita, 1);
    return aba;
}

void TfrmCadProdutos::AuditarEstoque() {
    TDataSet& d = Produtos().GetDataSet();
    if (!d.Active() || d.IsEmpty() || ExistemAlteracoes()) return;
    if (!Pode(&TPermissoes::PodeAcessar, QStringLiteral("RAUDITORIA")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    TqrAuditoria::ImprimirDesdeImplantacao(edtCodigo->Text(), CodigoEmpresaAtual());
}

QWidget* TfrmCadProdutos::CriarAbaLista(const QString& Titulo, TztDBGrid*& Grade, const char* Nome,
                                        TDataSource& Fonte, const QString& Explicacao) {
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    auto* t = new QLabel(Titulo);
    QFont negrito = t->font();
    negrito.setBold(true);
    t->setFont(negrito);
    v->addWidget(t);
    if (!Explicacao.isEmpty()) v->addWidget(new QLabel(Explicacao));
    Grade = new TztDBGrid(aba, QLatin1String(Nome));
    Grade->SetDataSource(&Fonte);
    v->addWidget(Grade, 1);
    return aba;
}

void TfrmCadProdutos::CriarColunas() {
    struct TColuna {
        const char* Campo;
        const char* Titulo;
        int Largura;
        bool Leitura;
    };
    const auto colunas = [](TztDBGrid* Grade, std::initializer_list<TColuna> Lista) {
        TColumns& c = Grade->Columns();
        c.Clear();
        for (const TColuna& k : Lista) {
            TColumn& col = c.Add(QLatin1String(k.Campo), QString::fromUtf8(k.Titulo));
            col.SetWidth(k.Largura);
            col.SetReadOnly(k.Leitura);
        }
    };
    colunas(dbgProdutosUnidades,
            {{"UNIDADE", "Unidade", 80, false}, {"DESCRICAO", "Descrição", 240, true}, {"FATOR_CONV", "Fator Conv.", 90, false}});
    colunas(dbgSemelhantes, {{"ACODPRODUTO_SEMELHANTE", "Código", 90, false},
                             {"AREFERENCIA", "Referência", 110, false},
                             {"ACODBARRAS", "Cód Barras", 120, false},
                             {"TIPO", "Tipo *", 90, false},
                             {"CLASS_FISCAL", "Código NCM", 90, false},
                             {"ADESCRICAO", "Descrição", 260, true},
                             {"AUNIDADE", "Un.", 40, true},
                             {"NESTOQATUAL", "Estoq. Atual", 80, true},
                             {"NPRECOVENDA", "Pr. Venda", 80, true},
                             {"NPRECOVENDALIQ", "Pr. Venda Liq.", 90, true}});
    dbgSemelhantes->Columns()[3].SetPickList({QStringLiteral("Unidirecional"), QStringLiteral("Bidirecional")});
    colunas(dbgFornecedores,
            {{"ACODFORNECEDOR", "Código", 80, false}, {"ARAZAOSOCIAL", "Nome", 360, true}, {"CPF_CNPJ", "Cpf / Cnpj", 140, true}});
    dbgFornecedores->OnTitleClick = [this](TColumn& Coluna) { Guard([&] { OrdenarFornecedores(Coluna); }); };
}

// Money and rates of the row with two decimals, as the screen shows them.
void TfrmCadProdutos::FormatarCampos() {
    TDataSet& d = Produtos().GetDataSet();
    static const char* const Campos[] = {
        "BASE_CALCULO_PRECO", "NPRECOSUGERIDO", "NPRECOCOMPRA", "NPRECOCUSTO", "NPRECOCOMPRA_NF",
        "NPRECOCOMPRA_NF_IPI", "NPRECOCONTABIL", "NPRECOTRANSF", "NPRECOUSUARIO1", "NPRECOUSUARIO2",
        "NPRECOVENDALIQ", "NPRECOVENDA", "NPRECO_A", "NPRECO_B", "NPRECOATACADO_AV", "NPRECOATACADO_AP",
        "NLUCRO", "NLUCRO_A", "NLUCRO_B", "NLUCRO2", "NCOMISVEND", "NOUTROS", "NICMSVENDA", "NISS", "NIPI_VENDA",
        "NICMSCOMPRA", "NIPI", "NSEGURO", "NFRETE", "NPERCICMSFRETE", "NDESPESASACESSORIAS", "NAGREGADO",
        "NPERCCUSTOADIC", "NFATORREDUCAO", "NFATORREDUCAO_COMPRA"};
    for (const char* c : Campos)
        if (TField* f = d.FindField(QLatin1String(c)); f && f->DisplayFormat().isEmpty())
            f->SetDisplayFormat(QStringLiteral("#,##0.00"));
    // A price's own refusal ("Campo requerido") names it as the screen does.
    for (const TPreco& p : Precos)
        if (TField* f = d.FindField(QLatin1String(p.Coluna)))
            f->SetDisplayLabel(QString::fromUtf8(p.Legenda).chopped(QByteArray(p.Legenda).endsWith(':') ? 1 : 0));
}

// ---- Creation and showing ----------------------------------------------------------------

void TfrmCadProdutos::FormCreate() {
    FDigitos = Config ? Config->GetQtdeDigCodProduto() : 0;
    if (FDigitos > 0) edtCodigo->SetOptions(foNumeric);
    tbIncluir->setVisible(FDigitos > 0);
    FDados = new TdmCadProdutos(*FSessao);
    FDados->OnPergunta = MessageBox;
    FDados->ColocarProdutoEmEdicao = [this] {
        TDataSet& d = Produtos().GetDataSet();
        if (EmEdicao(d)) return;
        FEditandoDetalhe = true;
        try {
            Produtos().Edit();
        } catch (...) {
            FEditandoDetalhe = false;
            throw;
        }
        FEditandoDetalhe = false;
    };
    SetBizObj(&Produtos());
    Produtos().SetSetor(1);
    Produtos().FindByKey(QString());
    DSDados.SetDataSet(&Produtos().GetDataSet());
    DSUnidades.SetDataSet(&FDados->cdsProdutosUnidades);
    DSSemelhantes.SetDataSet(&FDados->cdsSemelhantes);
    DSFornecedores.SetDataSet(&FDados->cdsFornecedores);
    DSEstoque.SetDataSet(&FDados->cdsEstoque);
    DSFCP.SetDataSet(&FDados->cdsFCP);
    DSUltCompras.SetDataSet(&FDados->cdsUltCompras);
    DSHistoricoPreco.SetDataSet(&FDados->cdsHistoricoPreco);
    DSHistorico.SetDataSet(&FDados->cdsHistorico);
    FDados->RecarregarAliquotas();
    DSAliquotas.SetDataSet(&FDados->cdsAliquotas);
    FDados->OferecerCadastroNCM = [this](const QString& NCM, const QString& CodProduto) {
        OferecerCadastroNCM(NCM, CodProduto);
    };
    edtCodigo->SetText(QString());
    CriarColunas();
    PageControl1->setCurrentWidget(tsGeral);
    TfrmCadDataSet::FormCreate();
    const bool industria = EmpresaAtual && EmpresaAtual->GetEquiparadaIndustria();
    // The sale IPI belongs to companies treated as an industry.
    for (QWidget* w : {static_cast<QWidget*>(edtIPIVenda), tsTributos->findChild<QWidget*>(QStringLiteral("edtCstIpi"))}) {
        w->setVisible(industria);
        for (QLabel* r : tsTributos->findChildren<QLabel*>())
            if (r->buddy() == w) r->setVisible(industria);
    }
    for (const auto& [nome, programa] :
         {std::pair{"spdGotoGrupo", "CLASSES"}, std::pair{"spdGotoSubgrupo", "SUBCLASSES"},
          std::pair{"spdGotoFornecedor", "FORNECEDORES"}, std::pair{"spdGotoFabricante", "FORNECEDORES"},
          std::pair{"spdGotoMarca", "MARCAS"}})
        if (auto* b = findChild<QWidget*>(QLatin1String(nome)))
            b->setEnabled(Pode(&TPermissoes::PodeAcessar, QLatin1String(programa)));
    edtUltCodigo->SetText(FDados->UltimoCodigo());
    AplicarLegenda();
    AplicarPersonalizacao();
}

void TfrmCadProdutos::FormShow() {
    TfrmCadDataSet::FormShow();
    if (edtCodigo->isEnabled()) edtCodigo->setFocus();
}

// Another screen may have moved the stock meanwhile.
void TfrmCadProdutos::FormActivate() {
    TfrmCadDataSet::FormActivate();
    if (!FDados) return;  // activated while being built or torn down
    FDados->RecarregarAliquotas();
    TDataSet& d = Produtos().GetDataSet();
    if (d.Active() && !d.IsEmpty() && !EmEdicao(d)) FDados->RecarregarEstoque();
}

void TfrmCadProdutos::Exibir(const QVariant& Codigo) {
    ExigirDireitoPlano(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    auto* f = TForm::Create<TfrmCadProdutos>();
    f->Show();
    if (f->Produtos().FindByKey(Codigo)) {
        f->edtCodigo->SetText(f->Produtos().GetCodProduto());
        f->ColorirPrecos();
        f->CarregarMiniaturas();
        f->edtDescricao->setFocus();
    }
}

// ---- Fields of the row --------------------------------------------------------------------

QString TfrmCadProdutos::CampoTexto(const char* Campo) {
    return Produtos().GetDataSet().FieldByName(QLatin1String(Campo)).AsString();
}
double TfrmCadProdutos::CampoFloat(const char* Campo) {
    return Produtos().GetDataSet().FieldByName(QLatin1String(Campo)).AsFloat();
}
Currency TfrmCadProdutos::CampoDinheiro(const char* Campo) {
    return Produtos().GetDataSet().FieldByName(QLatin1String(Campo)).AsCurrency();
}

bool TfrmCadProdutos::EmEdicaoOuInsercao() { return EmEdicao(Produtos().GetDataSet()); }

void TfrmCadProdutos::ColocarEmEdicao() {
    if (!EmEdicaoOuInsercao()) Produtos().Edit();
}

void TfrmCadProdutos::ExigirProduto() {
    TDataSet& d = Produtos().GetDataSet();
    if (d.State() != dsInsert && (!d.Active() || d.IsEmpty()))
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Informe um produto/serviço e tente novamente."));
}

void TfrmCadProdutos::DSDadosStateChange() {
    TfrmCadDataSet::DSDadosStateChange();
    TDataSet* d = DSDados.DataSet();
    const bool autoCodigo = !(Config && Config->GetDigComplZerosCodProdCad());
    const bool livre = d && !(EmEdicao(*d) && autoCodigo);
    edtCodigo->setEnabled(livre);
    spdFindProduto->setEnabled(livre);
}

void TfrmCadProdutos::DSDadosDataChange(TField* Campo) {
    TDataSet& d = Produtos().GetDataSet();
    if (!d.Active()) return;
    const QString nome = Campo ? Campo->FieldName().toLower() : QString();
    if (!Campo) FormatarCampos();
    if (Campo && nome == u"class_fiscal") FDados->RecarregarFCP();
    if (!Campo && !FGravando && !FEditandoDetalhe) FDados->Recarregar();
    if (!Campo || nome == u"alegendaaliquota") AplicarLegenda();
    const auto mostrar = [&](int Chave, TztEdit* Caixa, const QString& NaoCadastrado) {
        if (!Campo || nome == QString::fromLatin1(Chaves[Chave].Coluna).toLower())
            MostrarNome(Chave, d.FieldByName(QLatin1String(Chaves[Chave].Coluna)).Value(), Caixa, NaoCadastrado);
    };
    const QString naoCadastrado = QString::fromUtf8("(NÃO CADASTRADO)");
    mostrar(kGrupo, edtNomeGrupo, QString());
    mostrar(kSubgrupo, edtNomeSubgrupo, QString());
    mostrar(kMarca, edtNomeMarca, naoCadastrado);
    mostrar(kFornecedor, edtNomeFornecedor, naoCadastrado);
    mostrar(kFabricante, edtNomeFabricante, QString());
    AtualizarCalculos(Campo);
}

void TfrmCadProdutos::MostrarNome(int Chave, const QVariant& Codigo, TztEdit* Caixa, const QString& NaoCadastrado) {
    if (VarIsNull(Codigo) || Codigo.toString().trimmed().isEmpty()) {
        Caixa->SetText(QString());
        return;
    }
    static const TdmCadProdutos::TChaveGeral Tabelas[5] = {TdmCadProdutos::chGrupo, TdmCadProdutos::chSubgrupo,
                                                           TdmCadProdutos::chFornecedor, TdmCadProdutos::chFornecedor,
                                                           TdmCadProdutos::chMarca};
    QString nome;
    Caixa->SetText(FDados->Nome(Tabelas[Chave], Codigo, nome) ? nome : NaoCadastrado);
}

void TfrmCadProdutos::AplicarLegenda() {
    TDataSet& d = Produtos().GetDataSet();
    const QString legenda = d.Active() ? CampoTexto("ALEGENDAALIQUOTA").trimmed() : QString();
    edtPercAgregado->setEnabled(legenda == u"F");
    edtPercICMSVenda->setEnabled(legenda != u"F");
    const bool tributado = legenda == u"T";
    lblICMSCompra->setText(tributado ? QStringLiteral("ICMS de Compra:") : QStringLiteral("ICMS de Compra**:"));
    lblInfoICMSCompra->setText(
        tributado ? QString()
                  : QString::fromUtf8("** Valor não incluído no calculo do custo, produto não é tributado."));
    const QColor cor = tributado ? QColor() : QColor(0xFF, 0, 0);
    for (QWidget* w : {static_cast<QWidget*>(lblICMSCompra), static_cast<QWidget*>(edtSimulacao[1]),
                       static_cast<QWidget*>(edtSimulacao[6]), static_cast<QWidget*>(edtPercAgregado)})
        PintarPreco(w, cor);
}

// ---- The code edit --------------------------------------------------------------------------

void TfrmCadProdutos::SairDoCodigo() {
    TDataSet& d = Produtos().GetDataSet();
    const bool digitaCodigo = Config && Config->GetDigComplZerosCodProdCad();
    const QString codigo = edtCodigo->Text().trimmed();
    // The edit loses the focus when a pending change locks it: nothing was typed.
    if (!edtCodigo->isEnabled() || (d.State() == dsEdit && codigo == Produtos().GetCodProduto().trimmed())) return;
    // Leaving it empty, or with the product shown or a code already refused
    // (a click on Incluir or Fechar takes the focus away), asks nothing.
    const bool mostrado = d.Active() && !d.IsEmpty() && codigo == Produtos().GetCodProduto().trimmed();
    if (!FIncluindoCodigo && d.State() == dsBrowse && (codigo.isEmpty() || mostrado || codigo == FCodigoRecusado))
        return;
    FCodigoRecusado.clear();
    FFotosCarregadas = false;
    fmeThumbnails->ClearThumbnails();
    if (FIncluindoCodigo) {
        if (!digitaCodigo) {
            FDados->FecharListas();
            return;
        }
        if (!codigo.isEmpty() && Produtos().CheckExist(codigo)) {
            MessageBox(QString::fromUtf8("Já existe um cadastro com esse código. Verifique e tente novamente."), Titulo,
                       MB_OK | MB_ICONWARNING);
            Cancelar();
            FDados->FecharListas();
            actDataSetInsert->Execute();
            return;
        }
    } else {
        FDados->FecharListas();
    }
    ExigirDireitoPlano(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    if (codigo.isEmpty() && FDigitos == 0) {
        MessageBox(CodigoInvalido, Titulo, MB_OK | MB_ICONWARNING);
        Cancelar();
        edtCodigo->setFocus();
        return;
    }
    if (d.State() == dsInsert) {
        Produtos().SetCodProduto(codigo);
        Produtos().SetCodBarras(codigo);
    } else if (!Produtos().FindByKey(codigo)) {
        if (FDigitos > 0) {
            // The system numbers new products: the code typed stays for
            // the user to correct, and the box tells him how to create one.
            Cancelar();
            FCodigoRecusado = codigo;
            edtCodigo->SetText(codigo);
            MessageBox(edtCodigo->AsInteger() == 0
                           ? CodigoInvalido
                           : QString::fromUtf8("Produto não encontrado. Para cadastrar um produto novo, clique em "
                                               "Incluir (F9): o código é dado pelo sistema."),
                       Titulo, MB_OK | (edtCodigo->AsInteger() == 0 ? MB_ICONWARNING : MB_ICONERROR));
            edtCodigo->setFocus();
            edtCodigo->selectAll();
            return;
        }
        ExigirDireitoPlano(QStringLiteral("PRODUTOS"), &TPermissoes::PodeIncluir);
        Produtos().Insert();
        Produtos().SetCodProduto(codigo);
        Produtos().SetCodBarras(codigo);
        FIncluindoCodigo = true;
    }
    AplicarLegenda();
    ColorirPrecos();
    CarregarMiniaturas();
}

void TfrmCadProdutos::PesquisarProduto() {
    if (Produtos().GetDataSet().State() != dsInsert)
        ExigirDireitoPlano(QStringLiteral("PRODUTOS"), &TPermissoes::PodeConsultar);
    QWidget* foco = QApplication::focusWidget();
    if (foco && foco != edtCodigo && foco != edtDescricao) return;
    IBundlePtr dados;
    if (!TfrmDlgPesquisaProduto::Pesquisar(dados, 7)) return;
    FDados->FecharListas();
    if (Produtos().FindByKey(dados->GetString(QStringLiteral("codigo")))) {
        edtCodigo->SetText(Produtos().GetCodProduto());
        ColorirPrecos();
    }
    CarregarMiniaturas();
}

// ---- Key fields of "Geral" ------------------------------------------------------------------

void TfrmCadProdutos::ConferirChave(int Chave) {
    TDataSet& d = Produtos().GetDataSet();
    if (!d.Active()) return;
    const QVariant codigo = d.FieldByName(QLatin1String(Chaves[Chave].Coluna)).Value();
    if (VarIsNull(codigo) || codigo.toString().trimmed().isEmpty()) return;
    static const TdmCadProdutos::TChaveGeral Tabelas[5] = {TdmCadProdutos::chGrupo, TdmCadProdutos::chSubgrupo,
                                                           TdmCadProdutos::chFornecedor, TdmCadProdutos::chFornecedor,
                                                           TdmCadProdutos::chMarca};
    QString nome;
    if (FDados->Nome(Tabelas[Chave], codigo, nome)) return;
    const QString mensagem = QString::fromUtf8(Chaves[Chave].NaoCadastrado);
    if (Chaves[Chave].Aviso)
        MostrarAviso(mensagem);
    else
        MessageBox(mensagem, Caption(), MB_OK);
    Abort();  // the edit keeps the focus
}

void TfrmCadProdutos::Pesquisar(int Chave) {
    if (Produtos().GetDataSet().State() != dsInsert)
        ExigirDireitoPlano(QLatin1String(Chaves[Chave].Programa), &TPermissoes::PodeConsultar);
    ExigirProduto();
    QString codigo;
    bool ok = false;
    switch (Chave) {
    case kGrupo: ok = Escolher(Servicos().PesquisarGrupo, &TfrmDlgPesquisaClasse::Pesquisar, codigo); break;
    case kSubgrupo: ok = Escolher(Servicos().PesquisarSubgrupo, &TfrmDlgPesquisaSubClasse::Pesquisar, codigo); break;
    case kMarca: ok = Escolher(Servicos().PesquisarMarca, &TfrmDlgPesquisaMarcas::Pesquisar, codigo); break;
    default: {
        IBundlePtr dados;
        ok = TfrmDlgPesquisaForn::Pesquisar(dados);
        if (ok) codigo = dados->GetString(QStringLiteral("codigo"));
    }
    }
    if (!ok) return;
    ColocarEmEdicao();
    Produtos().GetDataSet().FieldByName(QLatin1String(Chaves[Chave].Coluna)).SetAsString(codigo);
}

void TfrmCadProdutos::PesquisarTributo(TPesquisaTributo Tipo) {
    static const struct {
        const char* Programa;  // the query right needed unless inserting; null: none
        bool Produto;          // a product is required
        const char* Coluna;
    } Pesquisas[] = {{"TABELA_NCM", true, "CLASS_FISCAL"},
                     {nullptr, false, "ASITUACAOTRIB"},
                     {nullptr, false, "CST_IPI"},
                     {"ANP", true, "COD_ANP"}};
    const auto& p = Pesquisas[Tipo];
    TDataSet& d = Produtos().GetDataSet();
    if (p.Programa && d.State() != dsInsert) ExigirDireitoPlano(QLatin1String(p.Programa), &TPermissoes::PodeConsultar);
    if (p.Produto) ExigirProduto();
    QString codigo;
    bool ok = false;
    switch (Tipo) {
    case ptNCM: ok = Escolher(Servicos().PesquisarNCM, &TfrmDlgPesquisaCodigoNCM::Pesquisar, codigo); break;
    case ptCstIcms: ok = EscolherCst(Servicos().PesquisarCstIcms, &TfrmDlgPesquisaCST::Selecionar, codigo); break;
    case ptCstIpi: ok = EscolherCst(Servicos().PesquisarCstIpi, &CstIpiSaida, codigo); break;
    default: ok = Escolher(Servicos().PesquisarANP, &TfrmDlgPesquisaANP::Pesquisar, codigo);
    }
    if (!ok) return;
    ColocarEmEdicao();
    d.FieldByName(QLatin1String(p.Coluna)).SetAsString(codigo);
}

void TfrmCadProdutos::PesquisarUnidade() {
    ExigirDireitoPlano(QStringLiteral("UNIDADES_MEDIDA"), &TPermissoes::PodeConsultar);
    QString unidade;
    if (!Escolher(Servicos().PesquisarUnidade, &TfrmDlgPesquisaUnidadesMedida::Pesquisar, unidade, "unidade")) return;
    TClientDataSet& u = FDados->cdsProdutosUnidades;
    if (!EmEdicao(u)) u.Edit();
    u.FieldByName(QStringLiteral("UNIDADE")).SetAsString(unidade);
}

void TfrmCadProdutos::ConsultarGTIN() {
    if (!Servicos().ConsultarGTIN) throw EOperacaoInvalida(QString::fromUtf8("Consulta de GTIN indisponível"));
    TDataSet& d = Produtos().GetDataSet();
    const QString atual = d.Active() ? CampoTexto("ACODBARRAS") : QString();
    IBundlePtr dados;
    if (!Servicos().ConsultarGTIN(atual, dados) || !dados || dados->GetString(QStringLiteral("GTIN")).isEmpty()) return;
    if (MessageBox(QString::fromUtf8("Deseja atualizar o cadastro com os dados do GTIN na sefaz?\r\nObs.: Dados vazios não "
                                     "serão alterados."),
                   QStringLiteral("Consultar GTIN (Sefaz)"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    AplicarGTIN(*dados);
}

void TfrmCadProdutos::AplicarGTIN(const IBundle& Dados) {
    TDataSet& d = Produtos().GetDataSet();
    for (const auto& [chave, coluna] :
         {std::pair{"GTIN", "ACODBARRAS"}, std::pair{"xProd", "ADESCRICAO"}, std::pair{"NCM", "CLASS_FISCAL"}}) {
        const QString valor = Dados.GetString(QLatin1String(chave));
        if (valor.isEmpty() || valor.compare(CampoTexto(coluna), Qt::CaseInsensitive) == 0) continue;
        ColocarEmEdicao();
        d.FieldByName(QLatin1String(coluna)).SetAsString(valor);
    }
}

void TfrmCadProdutos::IrPara(int Chave) {
    ExigirProduto();
    QVariant codigo = Produtos().GetDataSet().FieldByName(QLatin1String(Chaves[Chave].Coluna)).Value();
    if (VarIsNull(codigo)) codigo = 0;
    const auto& abrir = Chave == kGrupo      ? Servicos().AbrirGrupo
                        : Chave == kSubgrupo ? Servicos().AbrirSubgrupo
                        : Chave == kMarca    ? Servicos().AbrirMarca
                                             : Servicos().AbrirFornecedor;
    if (!abrir) throw EOperacaoInvalida(QString::fromUtf8("Cadastro indisponível"));
    abrir(codigo);
}

// ---- Insert, save, delete, cancel, close --------------------------------------------------

void TfrmCadProdutos::Incluir() {
    FIncluindoCodigo = true;
    TDataSet& d = Produtos().GetDataSet();
    if (EmEdicao(d)) d.Cancel();
    FDados->FecharListas();
    Produtos().Insert();
    FDados->Recarregar();
    fmeThumbnails->ClearThumbnails();
    if (Config && Config->GetDigComplZerosCodProdCad()) {
        edtCodigo->SetText(FDigitos > 0 ? QStringLiteral("0") : QString());
        edtCodigo->setFocus();
    } else {
        edtCodigo->SetText(CodigoAutomatico);
        edtDescricao->setFocus();
        FIncluindoCodigo = false;
    }
}

void TfrmCadProdutos::Gravar() {
    TDataSet& d = Produtos().GetDataSet();
    if (EmEdicao(d)) d.UpdateRecord();
    // 1. The NCM of the similar products.
    if (!FDados->ConferirNCMSemelhantes(CampoTexto("CLASS_FISCAL"))) return;
    // 2. The reference.
    const QString referencia = CampoTexto("AREFERENCIA").trimmed();
    const int repetidas = FDados->ContarReferencia(edtCodigo->Text().trimmed(), referencia);
    const QString repetida = QString::fromUtf8("Já existe um produto cadastrado com essa mesma referência");
    QWidget* edtReferencia = tsGeral->findChild<QWidget*>(QStringLiteral("edtReferencia"));
    if (Config && Config->GetReferenciaOuCodigo()) {
        if (referencia.isEmpty())
            return RecusarEm(edtReferencia, QString::fromUtf8("Não é possível cadastrar um produto sem referência"));
        if (repetidas > 0 && !Config->GetPermiteCadRefRepet()) return RecusarEm(edtReferencia, repetida);
    } else {
        if (Config && !Config->GetEnderecoCotacaoWeb().trimmed().isEmpty() && referencia.isEmpty())
            throw uAppCore::EValidationError(QString::fromUtf8("Erro: Informe uma referência válida e tente novamente"));
        if (repetidas > 0 && GetLocalConfig().GetAvisarReferenciaRepetida()) MostrarAviso(repetida);
    }
    // 3. The alter right for a change.
    if (d.State() == dsEdit) ExigirDireitoPlano(QStringLiteral("PRODUTOS"), &TPermissoes::PodeAlterar);
    // 4. A description, with a letter.
    const QString descricao = CampoTexto("ADESCRICAO").trimmed();
    if (descricao.isEmpty())
        return RecusarEm(edtDescricao, QString::fromUtf8("Informe a \"Descrição\" do produto."));
    if (!descricao.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        return RecusarEm(edtDescricao,
                         QString::fromUtf8("Descrição inválida. Não é permitido uma descrição apenas numérica"), true);
    // 5. A sale price.
    if (edtPrecos[1]->Text().trimmed().isEmpty() || d.FieldByName(QStringLiteral("NPRECOVENDA")).IsNull())
        return RecusarEm(edtPrecos[1], QString::fromUtf8("Informe o \"%1\" do produto, na aba \"Preços\".")
                                           .arg(QString::fromUtf8(Precos[1].Legenda)));
    // The user who said No is left on the price, to type it.
    if (!FDados->ConferirPrecoVenda(CampoDinheiro("NPRECOVENDA"), QString::fromUtf8(Precos[1].Legenda))) {
        PageControl1->setCurrentWidget(tsPrecos);
        edtPrecos[1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // 6. Goods need a unit row.
    // The object sees no product in a row still being inserted: the type decides.
    const QString tipo = CampoTexto("TIPOPRODUTO").trimmed();
    const bool servico = Produtos().EhServico() || tipo == u"2" || tipo == u"3";
    // A row opened and left blank is dropped at save: it is no unit.
    if (!servico && FDados->cdsProdutosUnidades.Active()) FDados->cdsProdutosUnidades.CheckBrowseMode();
    if (!servico && FDados->cdsProdutosUnidades.Active() && FDados->cdsProdutosUnidades.IsEmpty())
        return RecusarEm(dbgProdutosUnidades,
                         QString::fromUtf8("Informe ao menos uma unidade em \"Unidades de transformação\", na aba "
                                           "\"Unidades\"."));
    // 7. No stock count while items are reserved.
    if (CampoTexto("LBALANCO") == u"T" && std::fabs(Produtos().GetEstoqueReservado()) > 0.00001)
        return RecusarEm(tsGeral->findChild<QWidget*>(QStringLiteral("chkBalanco")),
                         QString::fromUtf8("Não é possível marcar \"Em Balanço\" quando houver itens reservados"));
    // 8. The row and its lists in one transaction.
    const bool incluindo = FIncluindoCodigo || d.State() == dsInsert;
    FGravando = true;
    try {
        FDados->Gravar();
        if (Config && Config->GetTemIntegracaoWMS()) {
            if (Config->GetUsaServidorFotosCompart()) {
                // The link follows the head store's code, written with the row.
                if (!Produtos().GetCodProdutoMatriz().trimmed().isEmpty()) {
                    VincularFotosMatriz();
                } else if (!Produtos().GetProductId().trimmed().isEmpty()) {
                    LimparCacheFotos(Produtos().GetProductId());
                    DesvincularProductId();
                    fmeThumbnails->ClearThumbnails();
                }
                FDados->Gravar();
            } else if (incluindo) {
                FDados->RegistrarNoWMS();
            }
        }
        FGravando = false;
        DepoisGravar();
        FSessao->CommitRetaining();
    } catch (...) {
        FGravando = false;
        FSessao->RollbackRetaining();
        throw;
    }
    edtCodigo->SetText(Produtos().GetCodProduto());
    // 9.
    edtUltCodigo->SetText(FDados->UltimoCodigo());
    PageControl1->setCurrentWidget(tsGeral);
    if (!edtCodigo->Text().isEmpty()) edtCodigo->setFocus();
}

void TfrmCadProdutos::DepoisGravar() { FIncluindoCodigo = false; }

// The row goes back into edit as a list's change puts it: its lists keep
// what is pending instead of being read again.
void TfrmCadProdutos::RetomarEdicao() {
    FEditandoDetalhe = true;
    const auto fim = qScopeGuard([this] { FEditandoDetalhe = false; });
    TfrmCadDataSet::RetomarEdicao();
}

// A refused save leaves the user on the field to correct: its tab comes to the
// front before the box, which names it as the screen labels it, and the focus
// is put on it once the box is gone.
void TfrmCadProdutos::RecusarEm(QWidget* Campo, const QString& Mensagem, bool Erro) {
    for (int i = 0; Campo && i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->isAncestorOf(Campo)) PageControl1->setCurrentIndex(i);
    if (Erro)
        MessageBox(Mensagem, QStringLiteral("Cadastro de produtos"), MB_OK | MB_ICONERROR);
    else
        MostrarAviso(Mensagem);
    if (Campo) Campo->setFocus(Qt::OtherFocusReason);
}

void TfrmCadProdutos::Excluir() {
    if (Confirmar(QStringLiteral("Tem certeza?"), QStringLiteral("Confirme"))) {
        try {
            GravarLogSistemaNaTransacao(
                QString::fromUtf8("Produto Excluído: %1-%2").arg(Produtos().GetCodProduto(), Produtos().GetDescricao()),
                3, FSessao->GetTransaction());
            FIncluindoCodigo = false;
            Produtos().Delete();
            FSessao->CommitRetaining();
        } catch (...) {
            FSessao->RollbackRetaining();
            throw;
        }
    }
    TDataSet& d = Produtos().GetDataSet();
    edtCodigo->SetText(d.Active() && !d.IsEmpty() ? Produtos().GetCodProduto() : QString());
    edtDescricao->setFocus();
    PageControl1->setCurrentWidget(tsGeral);
    fmeThumbnails->ClearThumbnails();
}

void TfrmCadProdutos::Cancelar() {
    TDataSet& d = Produtos().GetDataSet();
    // The code the system was to give is no code the user typed.
    const bool digitouCodigo = d.State() == dsInsert && edtCodigo->Text() != CodigoAutomatico;
    QString anterior = d.Active() ? Produtos().GetCodProduto() : QString();
    PageControl1->setCurrentWidget(tsGeral);
    FIncluindoCodigo = false;
    const QString digitado = edtCodigo->Text();
    TfrmCadDataSet::Cancelar();
    Produtos().CancelarAtualizacoes();
    if (!digitouCodigo && d.Active() && !d.IsEmpty()) anterior = Produtos().GetCodProduto();
    // An insertion whose code was typed leaves the typed code on screen.
    edtCodigo->SetText(digitouCodigo ? digitado : anterior);
    FDados->Recarregar();
    edtCodigo->setFocus();
    ColorirPrecos();
}

void TfrmCadProdutos::FormCloseQuery(bool& CanClose) {
    if (edtCodigo->Text().trimmed().isEmpty() && FDados && EmEdicaoOuInsercao()) Produtos().Cancel();
    TfrmCadDataSet::FormCloseQuery(CanClose);
}

void TfrmCadProdutos::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == 0) {
        QWidget* foco = QApplication::focusWidget();
        if (foco == dbgSemelhantes || foco == dbgFornecedores) {
            Guard([&] { PesquisarNaLista(static_cast<TztDBGrid*>(foco)); });
            Key = 0;
            return;
        }
        if (foco == edtPercAgregado || (foco && foco->objectName() == QLatin1String("edtPercCustoAdic"))) {
            Guard([this] {
                Currency valor = AplicarPercentual(ArredondarDinheiroABNT(CampoDinheiro("NPRECOCOMPRA"), 2),
                                                   CampoFloat("NAGREGADO"), TRegraDinheiro::ABNT, 4);
                if (PedirValor(QStringLiteral("Agregado"), QStringLiteral("Digite o Valor (R$): "), valor, 2))
                    InformarAgregado(valor);
            });
            Key = 0;
            return;
        }
        const int chaves[] = {kGrupo, kSubgrupo, kFornecedor, kFabricante, kMarca};
        TDBEdit* edits[] = {edtGrupo, edtSubgrupo, edtFornecedor, edtFabricante, edtMarca};
        for (int i = 0; i < 5; ++i)
            if (foco == edits[i]) {
                Guard([&] { Pesquisar(chaves[i]); });
                Key = 0;
                return;
            }
        if (foco == edtPrecos[1]) {
            Guard([this] { InformarPrecoComIPI(); });
            Key = 0;
            return;
        }
        static const std::pair<const char*, TPesquisaTributo> Tributos[] = {{"edtClass_Fiscal", ptNCM},
                                                                            {"edtSituacaoTrib", ptCstIcms},
                                                                            {"edtCstIpi", ptCstIpi},
                                                                            {"edtCodANP", ptANP}};
        for (const auto& [nome, tipo] : Tributos)
            if (foco && foco->objectName() == QLatin1String(nome)) {
                Guard([this, tipo = tipo] { PesquisarTributo(tipo); });
                Key = 0;
                return;
            }
        if (foco == edtCodBarras) {
            Guard([this] { ConsultarGTIN(); });
            Key = 0;
            return;
        }
        if (foco == dbgProdutosUnidades && dbgProdutosUnidades->SelectedField() &&
            dbgProdutosUnidades->SelectedField()->FieldName().compare(QLatin1String("UNIDADE"), Qt::CaseInsensitive) == 0) {
            Guard([this] { PesquisarUnidade(); });
            Key = 0;
            return;
        }
        if (foco != dbgSemelhantes && foco != dbgFornecedores && foco != dbgProdutosUnidades) {
            Guard([this] { PesquisarProduto(); });
            Key = 0;
            return;
        }
    }
    if (Key == VK_DELETE && QApplication::focusWidget() &&
        QApplication::focusWidget()->objectName() == QLatin1String("dvcbObservacoes")) {
        Guard([this] {
            ColocarEmEdicao();
            Produtos().GetDataSet().FieldByName(QStringLiteral("NOBS_NOTA")).Clear();
        });
        Key = 0;
        return;
    }
    if (QApplication::focusWidget() == dbgSemelhantes) return;  // the grid keeps Ctrl+S, Ctrl+G and F9
    TfrmCadDataSet::FormKeyDown(Key, Shift);
}

void TfrmCadProdutos::FormKeyPress(QChar& Key) {
    QWidget* foco = QApplication::focusWidget();
    const std::pair<TztDBGrid*, TListaProduto> listas[] = {
        {dbgProdutosUnidades, lpUnidades}, {dbgSemelhantes, lpSemelhantes}, {dbgFornecedores, lpFornecedores}};
    for (const auto& [grade, lista] : listas) {
        // The grid itself opens its cell editor with the key; the editor is its child.
        if (!foco || !(foco == grade || grade->isAncestorOf(foco))) continue;
        if (TColumn* coluna = grade->SelectedField()) {
            Key = TeclaNaLista(lista, coluna->FieldName(), Key, Config ? Config->GetQtdeDigCodProduto() : 0);
            if (Key.isNull()) {
                QApplication::beep();
                return;
            }
        }
        break;
    }
    TfrmCadDataSet::FormKeyPress(Key);
}

QChar TfrmCadProdutos::TeclaNaLista(TListaProduto Lista, const QString& Campo, QChar Key, int Digitos) {
    const QString campo = Campo.toUpper();
    const bool minuscula = Key >= u'a' && Key <= u'z';
    const bool imprimivel = Key.unicode() >= 32;
    const bool digito = Key >= u'0' && Key <= u'9';
    switch (Lista) {
        case lpUnidades:
            if (Key == FormatSettings.ThousandSeparator) Key = FormatSettings.DecimalSeparator;
            if (campo == u"UNIDADE" && minuscula) return Key.toUpper();
            if (campo == u"FATOR_CONV" && imprimivel && !digito && Key != FormatSettings.DecimalSeparator)
                return QChar();
            return Key;
        case lpSemelhantes:
            if (campo == u"AREFERENCIA" && minuscula) return Key.toUpper();
            // Typed codes are read as whole numbers once the company pads them.
            if (campo == u"ACODPRODUTO_SEMELHANTE" && minuscula) return Digitos == 0 ? Key.toUpper() : QChar();
            if (campo == u"CLASS_FISCAL" && imprimivel && !digito) return QChar();
            return Key;
        case lpFornecedores:
            if (campo == u"ACODFORNECEDOR" && imprimivel && !digito) return QChar();
            return Key;
    }
    return Key;
}

void TfrmCadProdutos::Imprimir() {
    ExigirDireitoPlano(QStringLiteral("PRODUTOS"), &TPermissoes::PodeImprimir);
    TDataSet& d = Produtos().GetDataSet();
    if (d.Active() && !d.IsEmpty()) TqrFichaProduto::Imprimir(edtCodigo->Text().trimmed());
}

// ---- Prices -----------------------------------------------------------------------------

Currency TfrmCadProdutos::CustoBase() {
    const Currency sugerido = CampoDinheiro("NPRECOSUGERIDO");
    const Currency custo = CampoDinheiro("NPRECOCUSTO");
    if (std::fabs(sugerido.ToDouble()) > 0.0001 && (sugerido - custo).ToDouble() > 0.00001) return sugerido;
    return custo;
}

void TfrmCadProdutos::MarcarCustoBase() {
    const bool custo = CampoDinheiro("NPRECOCUSTO") >= CampoDinheiro("NPRECOSUGERIDO");
    for (const auto& [rotulo, negrito] : {std::pair{lblPrecoCusto, custo}, std::pair{lblPrCustoBase, !custo}}) {
        QFont f = rotulo->font();
        f.setBold(negrito);
        rotulo->setFont(f);
    }
}

void TfrmCadProdutos::RecalcularPrecosVenda() {
    if (!EmEdicaoOuInsercao()) return;
    const bool antes = FCalculandoPrecos;
    FCalculandoPrecos = true;
    try {
        const Currency c = CustoBase();
        if (std::fabs(c.ToDouble()) > 0.00001) {
            for (int k = 0; k < 6; ++k) {
                ICalcPrecosPtr calc;
                Produtos().PreencherParametrosCalculoPreco(k, calc);
                const bool liquido = k == 0 || k == 4;
                const Currency preco = liquido ? calc->CalcularPrecoVendaSemDesconto(c) : calc->CalcularPrecoVenda(c);
                switch (k) {
                case 0: Produtos().SetPrecoVendaLiq(preco); break;
                case 1: Produtos().SetPrecoVenda(preco); break;
                case 2: Produtos().SetPrecoA(preco); break;
                case 3: Produtos().SetPrecoB(preco); break;
                case 4: Produtos().SetPrecoAtacadoAVista(preco); break;
                default: Produtos().SetPrecoAtacadoAPrazo(preco);
                }
            }
        }
        ColorirPrecos();
    } catch (...) {
        FCalculandoPrecos = antes;
        throw;
    }
    FCalculandoPrecos = antes;
}

void TfrmCadProdutos::AtualizarPrecoCustoBase() {
    ExigirProduto();
    ColocarEmEdicao();
    QString memoria;
    Produtos().SetPrecoSugerido(Produtos().CalcularPrecoCusto(Produtos().GetBaseCalculoPreco(), memoria));
    CalcularSimulacaoCusto();
}

void TfrmCadProdutos::CalcularSimulacaoCusto() {
    TDataSet& d = Produtos().GetDataSet();
    if (!d.Active() || d.IsEmpty()) {
        for (TztEdit* e : edtSimulacao) e->SetText(QString());
        return;
    }
    // Each part to four places, halves to even, as the cost itself takes them:
    // the simulation shows the cents the cost is made of.
    const auto parte = [](Currency Valor, double Percentual, double Fator = 1) {
        return ParteDoPercentual(Valor, Percentual, Fator, 1, TRegraDinheiro::ABNT, 4);
    };
    const Currency b = CampoDinheiro("BASE_CALCULO_PRECO");
    const QString legenda = CampoTexto("ALEGENDAALIQUOTA").trimmed();
    const QString cst = CampoTexto("ASITUACAOTRIB").trimmed();
    const bool importado = cst.startsWith(u'1');
    VrIPICompra = parte(b, CampoFloat("NIPI"));
    VrFreteCompra = parte(b, CampoFloat("NFRETE"));
    VrDespesas = parte(b, CampoFloat("NDESPESASACESSORIAS"));
    VrSeguro = parte(b, CampoFloat("NSEGURO"));
    const double fatorCompra = CampoFloat("NFATORREDUCAO_COMPRA");
    const bool reduzFrete = std::fabs(fatorCompra) > 0 && Config && Config->GetConsiderarFatorRedFrete();
    VrICMSFrete = parte(VrFreteCompra, CampoFloat("NPERCICMSFRETE"), reduzFrete ? fatorCompra : 1);
    double hintICMS = CampoFloat("NICMSCOMPRA");
    VrICMSCompra = Currency();
    if (legenda == u"T" || importado) {
        Currency s = b + VrFreteCompra + VrSeguro + VrDespesas;
        if (importado) s += VrIPICompra;
        VrICMSCompra = parte(s, CampoFloat("NICMSCOMPRA"), fatorCompra == 0 ? 1 : fatorCompra);
        if (fatorCompra != 0 && fatorCompra != 1) hintICMS = fatorCompra * CampoFloat("NICMSCOMPRA");
    }
    VrAgregado = legenda == u"F" ? Produtos().ValorMVA(b) : Currency();
    VrCustoAdic = parte(b, CampoFloat("NPERCCUSTOADIC"));
    const Currency valores[8] = {VrIPICompra, VrICMSCompra, VrFreteCompra, VrICMSFrete,
                                 VrSeguro,    VrDespesas,   VrAgregado,    VrCustoAdic};
    const double dicas[8] = {CampoFloat("NIPI"),    hintICMS,
                             CampoFloat("NFRETE"),  CampoFloat("NPERCICMSFRETE"),
                             CampoFloat("NSEGURO"), CampoFloat("NDESPESASACESSORIAS"),
                             CampoFloat("NAGREGADO"), CampoFloat("NPERCCUSTOADIC")};
    for (int i = 0; i < 8; ++i) {
        edtSimulacao[i]->SetText(Formatar4(valores[i]));
        edtSimulacao[i]->setToolTip(FormatFloat(QStringLiteral("0.00"), dicas[i]) + QStringLiteral("%"));
    }
}

void TfrmCadProdutos::ExibirDescontos() {
    TDataSet& d = Produtos().GetDataSet();
    if (!d.Active() || d.IsEmpty()) return;
    edtVrDescontoVarejo->SetText(
        FormatCurr(QStringLiteral("#,##0.00"), (CampoDinheiro("NPRECOVENDA") - CampoDinheiro("NPRECOVENDALIQ"))));
    edtVrDescontoAtacado->SetText(FormatCurr(
        QStringLiteral("#,##0.00"), (CampoDinheiro("NPRECOATACADO_AP") - CampoDinheiro("NPRECOATACADO_AV"))));
}

void TfrmCadProdutos::ColorirPrecos() {
    TDataSet& d = Produtos().GetDataSet();
    Currency gravados[6];
    bool achou = false;
    if (d.Active() && !d.IsEmpty())
        achou = FDados->PrecosGravados(Produtos().GetCodProduto(), gravados);
    const double outros = d.Active() ? CampoFloat("NOUTROS") : 0;
    for (int k = 0; k < 6; ++k) {
        FCores[k] = TCorPreco::Normal;
        if (achou) {
            double margem = CampoFloat(Precos[k].Margem);
            if (k == 1 || k == 5) margem += outros;
            FCores[k] = CorDoPreco(CampoDinheiro(Precos[k].Coluna), gravados[k], margem);
        }
        PintarPreco(edtPrecos[k], Cor(FCores[k]));
    }
}

void TfrmCadProdutos::CalcularMargem(int Tipo, int TipoOutro, const char* Margem, const char* Outro, bool Liquido) {
    TDataSet& d = Produtos().GetDataSet();
    const Currency preco = CampoDinheiro(Precos[Tipo].Coluna);
    const Currency c = CustoBase();
    // A new product's price is often typed before its first purchase: with
    // no cost there is no margin to show, and the price stays as typed.
    if (preco.ToDouble() <= 0.0001 || c.ToDouble() <= 0.0001) {
        d.FieldByName(QLatin1String(Margem)).SetAsFloat(0);
    } else {
        ICalcPrecosPtr calc;
        Produtos().PreencherParametrosCalculoPreco(Tipo, calc);
        d.FieldByName(QLatin1String(Margem)).SetAsFloat(calc->CalcularMargem(c, preco));
        if (Outro) {
            ICalcPrecosPtr outro;
            Produtos().PreencherParametrosCalculoPreco(TipoOutro, outro);
            d.FieldByName(QLatin1String(Outro))
                .SetAsCurrency(Liquido ? outro->CalcularPrecoVendaSemDesconto(c) : outro->CalcularPrecoVenda(c));
        }
    }
    ColorirPrecos();
}

void TfrmCadProdutos::AtualizarCalculos(TField* Campo) {
    TDataSet& d = Produtos().GetDataSet();
    if (!d.Active()) return;
    const QString nome = Campo ? Campo->FieldName().toLower() : QString();
    if (!Campo) {
        if (!d.IsEmpty()) {
            if (EmEdicaoOuInsercao()) Produtos().CalcularPrecoCustoAtual();
            CalcularSimulacaoCusto();
            ExibirDescontos();
        } else {
            CalcularSimulacaoCusto();
        }
    } else if (nome == u"base_calculo_preco") {
        if (EmEdicaoOuInsercao()) {
            QString memoria;
            Produtos().SetPrecoSugerido(Produtos().CalcularPrecoCusto(Produtos().GetBaseCalculoPreco(), memoria));
        }
        CalcularSimulacaoCusto();
    } else if (nome == u"nprecosugerido") {
        RecalcularPrecosVenda();
    }
    if (Campo && !FCalculandoPrecos && EmEdicaoOuInsercao()) {
        FCalculandoPrecos = true;
        try {
            if (QStringList{QStringLiteral("noutros"), QStringLiteral("ncomisvend"), QStringLiteral("nlucro"),
                            QStringLiteral("nlucro_a"), QStringLiteral("nlucro_b"), QStringLiteral("nlucro2")}
                    .contains(nome)) {
                FCalculandoPrecos = false;
                RecalcularPrecosVenda();
            } else if (nome == u"nprecovendaliq") {
                CalcularMargem(0, 1, "NLUCRO", "NPRECOVENDA", false);
            } else if (nome == u"nprecovenda") {
                CalcularMargem(1, 0, "NLUCRO", "NPRECOVENDALIQ", true);
            } else if (nome == u"npreco_a") {
                CalcularMargem(2, 2, "NLUCRO_A", nullptr, false);
            } else if (nome == u"npreco_b") {
                CalcularMargem(3, 3, "NLUCRO_B", nullptr, false);
            } else if (nome == u"nprecoatacado_av") {
                CalcularMargem(4, 5, "NLUCRO2", "NPRECOATACADO_AP", false);
            } else if (nome == u"nprecoatacado_ap") {
                CalcularMargem(5, 4, "NLUCRO2", "NPRECOATACADO_AV", true);
            }
        } catch (...) {
            FCalculandoPrecos = false;
            throw;
        }
        FCalculandoPrecos = false;
    }
    if (Campo && QStringLiteral("noutros,ncomisvend,nlucro,nlucro_a,nlucro_b,nlucro2,nprecovendaliq,nprecovenda,"
                                "npreco_a,npreco_b,nprecoatacado_ap,nprecoatacado_av")
                     .contains(nome))
        ExibirDescontos();
    MarcarCustoBase();
}

void TfrmCadProdutos::DemonstrarPreco(int Tipo) {
    ExigirProduto();
    const Currency sugerido = CampoDinheiro("NPRECOSUGERIDO");
    const Currency custo = CampoDinheiro("NPRECOCUSTO");
    const Currency base =
        std::fabs(sugerido.ToDouble()) > 0.0001 && (sugerido - custo).ToDouble() >= -0.0001 ? sugerido : custo;
    ICalcPrecosPtr calc;
    Produtos().PreencherParametrosCalculoPreco(Tipo, calc);
    const double fator = 1 - CampoFloat("NOUTROS") / 100;
    Currency av, ap;
    switch (Tipo) {
    case 0: av = ap = CampoDinheiro("NPRECOVENDALIQ"); break;
    case 1: av = CampoDinheiro("NPRECOVENDALIQ"), ap = CampoDinheiro("NPRECOVENDA"); break;
    case 2:
    case 3:
        ap = CampoDinheiro(Precos[Tipo].Coluna);
        av = AplicarTaxa(ap, fator, TRegraDinheiro::ABNT, 4);
        break;
    case 4: av = ap = CampoDinheiro("NPRECOATACADO_AV"); break;
    default: av = CampoDinheiro("NPRECOATACADO_AV"), ap = CampoDinheiro("NPRECOATACADO_AP");
    }
    QString texto;
    TDemoCalcPrVenda::GerarDemonstrativo(*calc, texto, base, av, ap);
    TfrmDlgShowInfo::Mostrar(QString::fromUtf8("Demonstração do Calculo do Preço de Venda - ") +
                                 QString::fromUtf8(Precos[Tipo].Demonstracao),
                             texto);
}

Currency TfrmCadProdutos::PrecoSemIPI(Currency ComIPI, double Aliquota) {
    return DividirPorTaxa(ComIPI, 1 + Aliquota / 100, TRegraDinheiro::ABNT);
}

void TfrmCadProdutos::InformarPrecoComIPI() {
    ColocarEmEdicao();
    double valor = 0;
    if (!PedirValor(QStringLiteral("Valor com IPI"), QStringLiteral("Digite o valor final com o IPI"), valor, 2)) return;
    if (std::fabs(valor) <= 0.00001) return;
    Produtos().GetDataSet().FieldByName(QStringLiteral("NPRECOVENDA")).SetAsCurrency(
        PrecoSemIPI(Currency(valor), CampoFloat("NIPI_VENDA")));
}

void TfrmCadProdutos::ReajustarPrecos() {
    ExigirProduto();
    const QString codigo = Produtos().GetCodProduto();
    Currency custo, transf, nf, nfIpi, real;
    const Currency medio = TBaseProdutos::CalcularPrecoCustoMedio(codigo);
    if (!TBaseProdutos::UltimoCustoCompra(codigo, custo, transf, nf, nfIpi, real) &&
        MessageBox(QString::fromUtf8("Não foi possível localizar movimentações anterioes do produto para realizar o "
                                     "cálculo. Deseja continuar?"),
                   QString::fromUtf8("Re-cálculo de preços"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const QString pergunta =
        QString::fromUtf8("O cálculo dos preços foram estes... :\r\n Vr. Custo: %1\r\n Vr. Custo Médio: %2\r\n Vr. "
                          "Compra: %3\r\n Vr. Compra NF: %4\r\n Vr. Compra NF + IPI: %5\r\n Vr. Transferência: "
                          "%6.\r\nConfirma a alteração?")
            .arg(FormatCurr(QStringLiteral("0.0000"), custo),
                 FormatCurr(QStringLiteral("0.0000"), medio),
                 FormatCurr(QStringLiteral("0.0000"), transf),
                 FormatCurr(QStringLiteral("0.0000"), nf),
                 FormatCurr(QStringLiteral("0.0000"), nfIpi),
                 FormatCurr(QStringLiteral("0.0000"), transf));
    if (MessageBox(pergunta, QString::fromUtf8("Cálculo de preços"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES)
        return;
    if (!Pode(&TPermissoes::PodeAcessar, QStringLiteral("CALC_PRECO_PROD"))) {
        int usuario = 0;
        QString nome;
        if (!Servicos().Autorizar || !Servicos().Autorizar(QStringLiteral("CALC_PRECO_PROD"), usuario, nome))
            throw uAppCore::EValidationError(QStringLiteral("Acesso negado!"));
        GravarLogSistema(QString::fromUtf8("Autorizado atualização dos preços de custo, compra e transferência no "
                                           "cadastro do produto: %1-%2 por %3-%4.")
                             .arg(codigo, Produtos().GetDescricao())
                             .arg(usuario, 3, 10, QLatin1Char('0'))
                             .arg(nome),
                         8, true);
    }
    ColocarEmEdicao();
    Produtos().SetPrecoCusto(custo);
    Produtos().SetPrecoContabil(medio);
    Produtos().SetPrecoCompra(transf);
    Produtos().SetPrecoCompraNF(nf);
    Produtos().SetPrecoCompraNFIPI(nfIpi);
    Produtos().SetPrecoTransf(transf);
}

// ---- The agregado in reais -----------------------------------------------------------------

double TfrmCadProdutos::PercentualAgregado(Currency Valor, Currency PrecoCompra) {
    // Without a purchase price the value has no percentage.
    if (PrecoCompra == Currency())
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe o preço de compra líquido para calcular o agregado em reais."));
    return RoundTo(Razao(Valor, PrecoCompra) * 100, -2);
}

void TfrmCadProdutos::InformarAgregado(Currency Valor) {
    const double percentual = PercentualAgregado(Valor, ArredondarDinheiroABNT(CampoDinheiro("NPRECOCOMPRA"), 2));
    ColocarEmEdicao();
    Produtos().GetDataSet().FieldByName(QStringLiteral("NAGREGADO")).SetAsFloat(percentual);
}

// ---- Statistics and history ---------------------------------------------------------------

namespace fmCadProdutos_impl {

// The hourglass until the scope ends, also on failure.
auto Ampulheta() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QApplication::restoreOverrideCursor(); });
}

TColumn& Coluna(TztDBGrid* Grade, const char* Campo, const char* Titulo, int Largura) {
    TColumn& c = Grade->Columns().Add(QLatin1String(Campo), QString::fromUtf8(Titulo));
    c.SetWidth(Largura);
    return c;
}

TztDBGrid* GradeLeitura(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Dica = nullptr) {
    auto* g = new TztDBGrid(Pai, QLatin1String(Nome));
    g->SetDataSource(&Fonte);
    g->SetReadOnly(true);
    if (Dica) g->setToolTip(QString::fromUtf8(Dica));
    g->Columns().Clear();
    return g;
}

}  // namespace fmCadProdutos_impl

QWidget* TfrmCadProdutos::CriarAbaEstatisticas() {
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    auto* ultimas = new QGroupBox(QStringLiteral("ULTIMA COMPRA/VENDA"));
    TGrade g(ultimas);
    const auto leitura = [this](const char* Nome, const char* Campo) {
        auto* e = new TDBEdit(nullptr, QLatin1String(Nome));
        e->SetDataSource(&DSDados);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(true);
        e->setFixedWidth(100);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto* titulo = new QLabel(QString::fromUtf8("Última Compra"));
    g.Layout()->addWidget(titulo, 0, 0, 1, 2);
    g.Por(QStringLiteral("Data:"), leitura("edtDtUltimaCompra", "DULTIMACOMPRA"), 1, 0);
    auto* qtde = new QWidget;
    {
        auto* l = new QHBoxLayout(qtde);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(leitura("edtQtdeUltCompra", "NQTDEULTCOMPRA"));
        auto* unidade = leitura("edtUnidadeUltCompra", "AUNIDADE");
        unidade->setFixedWidth(50);
        l->addWidget(unidade);
    }
    g.Por(QStringLiteral("Qtde:"), qtde, 1, 1);
    g.Layout()->addWidget(new QLabel(QString::fromUtf8("Última Venda")), 0, 2);
    g.Por(QStringLiteral("Data:"), leitura("edtDtUltimaVenda", "DULTIMAVENDA"), 1, 2);
    g.Fim();
    v->addWidget(ultimas);

    actVerCompras = new TAction(&ActionList1, QStringLiteral("actVerCompras"));
    actVerCompras->SetCaption(QStringLiteral("Ver Compras"));
    actVerCompras->OnExecute = [this](TAction&) { VerCompras(); };
    actEstatisticasProduto = new TAction(&ActionList1, QStringLiteral("actEstatisticasProduto"));
    actEstatisticasProduto->SetCaption(QStringLiteral("Mais..."));
    actEstatisticasProduto->OnExecute = [this](TAction&) { MaisEstatisticas(); };
    actEstatisticasProduto->OnUpdate = [this](TAction& A) {
        TDataSet& d = Produtos().GetDataSet();
        A.SetEnabled(d.Active() && !d.IsEmpty());
    };
    actAbrirCadastroNF = new TAction(&ActionList1, QStringLiteral("actAbrirCadastroNF"));
    actAbrirCadastroNF->SetCaption(QStringLiteral("Abrir cadastro"));
    actAbrirCadastroNF->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    actAbrirCadastroNF->OnExecute = [this](TAction&) { AbrirCadastroNF(); };
    actAbrirCadastroNF->OnUpdate = [this](TAction& A) {
        A.SetEnabled(FDados && FDados->cdsUltCompras.Active() && !FDados->cdsUltCompras.IsEmpty());
    };
    auto* botoes = new QHBoxLayout;
    for (TAction* a : {actVerCompras, actEstatisticasProduto}) {
        auto* b = new QPushButton(a->Caption(), aba);
        b->setObjectName(QStringLiteral("btn") + a->objectName().mid(3));
        Ligar(b, &QPushButton::clicked, this, [a] { a->Execute(); });
        Ligar(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        botoes->addWidget(b);
    }
    botoes->addStretch();
    v->addLayout(botoes);
    v->addWidget(new QLabel(QStringLiteral("Ultimas compras:")));
    dbgUltCompras = GradeLeitura(aba, "dbgUltCompras", DSUltCompras, "Exibe as últimas compras realizadas");
    Coluna(dbgUltCompras, "DENTSAID", "Data", 90);
    Coluna(dbgUltCompras, "DOCUMENTO", "NF", 80);
    Coluna(dbgUltCompras, "SERIE", "Série", 50);
    Coluna(dbgUltCompras, "ARAZAOSOCIAL", "Fornecedor", 300);
    Coluna(dbgUltCompras, "NQTDE", "Qtde", 80);
    Coluna(dbgUltCompras, "AUNIDADE", "UN", 50);
    Coluna(dbgUltCompras, "NPRECO", "Pr. Unit", 90);
    dbgUltCompras->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgUltCompras->addAction(actAbrirCadastroNF);
    Ligar(dbgUltCompras, &QAbstractItemView::doubleClicked, this, [this] { actAbrirCadastroNF->Execute(); });
    v->addWidget(dbgUltCompras, 1);
    return aba;
}

QWidget* TfrmCadProdutos::CriarAbaHistoricos() {
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    v->addWidget(new QLabel(QString::fromUtf8("Histórico de alterações de preços do produto:")));
    dbgHistoricoPreco = GradeLeitura(aba, "dbgHistoricoPreco", DSHistoricoPreco);
    Coluna(dbgHistoricoPreco, "DATA_HORA", "Data / Hora", 130);
    static const char* const Precos[13][2] = {
        {"NPRECOVENDA", "Varejo AP"},      {"NPRECOVENDALIQ", "Varejo AV"},      {"NPRECOATACADO_AP", "Atacado AP"},
        {"NPRECOATACADO_AV", "Atacado AV"}, {"NPRECO_A", "Cliente A"},           {"NPRECO_B", "Cliente B"},
        {"NPRECOCUSTO", "Custo"},           {"NPRECOCONTABIL", "Contábil"},       {"NPRECOCOMPRA", "Compra"},
        {"NPRECOCOMPRA_NF", "Compra NF"},   {"NPRECOCOMPRA_NF_IPI", "Compra NF IPI"}, {"NPRECOSUGERIDO", "Sugerido"},
        {"BASE_CALCULO_PRECO", "Base Cálculo"}};
    for (const auto& p : Precos) Coluna(dbgHistoricoPreco, p[0], p[1], 80);
    Coluna(dbgHistoricoPreco, "ANOMEUSUARIO", "Nome", 140);
    Coluna(dbgHistoricoPreco, "AOBSERVACAO", "Observação", 220);
    Coluna(dbgHistoricoPreco, "DESC_TIPO", "DESC_TIPO", 150);
    v->addWidget(dbgHistoricoPreco, 1);
    v->addWidget(new QLabel(QString::fromUtf8("Histórico de alterações do produto:")));
    dbgHistorico = GradeLeitura(aba, "dbgHistorico", DSHistorico);
    Coluna(dbgHistorico, "DESC_CAMPO", "Nome do Campo", 160);
    Coluna(dbgHistorico, "DMODIFICACAO", "Data Modif.", 90);
    Coluna(dbgHistorico, "HORA", "Hora", 70);
    Coluna(dbgHistorico, "ACODUSUARIO", "Usuário", 60);
    Coluna(dbgHistorico, "ANOMEUSUARIO", "Nome", 140);
    Coluna(dbgHistorico, "AOBSERVACAO", "Observação", 260);
    Coluna(dbgHistorico, "DESC_TIPO", "Tipo", 160);
    v->addWidget(dbgHistorico, 1);
    return aba;
}

void TfrmCadProdutos::VerCompras() {
    ExigirProduto();
    const auto cursor = Ampulheta();
    FDados->VerCompras();
}

void TfrmCadProdutos::AbrirCadastroNF() {
    TClientDataSet& compras = FDados->cdsUltCompras;
    if (!compras.Active() || compras.IsEmpty()) return;
    if (!Pode(&TPermissoes::PodeAcessar, QStringLiteral("NOTASCOMPRA")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    if (!Servicos().AbrirNota) throw EOperacaoInvalida(QString::fromUtf8("Cadastro indisponível"));
    Servicos().AbrirNota(compras.FieldByName(QStringLiteral("ID")).AsInteger());
}

void TfrmCadProdutos::MaisEstatisticas() {
    ExigirProduto();
    const QString codigo = edtCodigo->Text().trimmed();
    if (Servicos().ExibirEstatisticas)
        Servicos().ExibirEstatisticas(codigo);
    else
        TfrmDlgEstatisticaProduto::Exibir(codigo);
}

// ---- The lists' own searches and order -----------------------------------------------------

void TfrmCadProdutos::OrdenarFornecedores(TColumn& Coluna) {
    TClientDataSet& lista = FDados->cdsFornecedores;
    if (!lista.Active()) return;
    lista.DisableControls();
    const auto fim = qScopeGuard([&lista] { lista.EnableControls(); });
    OrdenarPelaColuna(*dbgFornecedores, Coluna);
}

void TfrmCadProdutos::PesquisarNaLista(TztDBGrid* Grade) {
    if (TColumn* coluna = Grade->SelectedField()) PesquisarNaLista(Grade, coluna->FieldName());
}

void TfrmCadProdutos::PesquisarNaLista(TztDBGrid* Grade, const QString& Campo) {
    const QString campo = Campo.toUpper();
    const auto gravar = [](TClientDataSet& Lista, const char* Campo, const QString& Valor) {
        if (!EmEdicao(Lista)) {
            if (Lista.IsEmpty())
                Lista.Append();
            else
                Lista.Edit();
        }
        Lista.FieldByName(QLatin1String(Campo)).SetAsString(Valor);
    };
    QString codigo;
    if (Grade == dbgFornecedores) {
        if (campo != u"ACODFORNECEDOR") return;
        ExigirDireitoPlano(QStringLiteral("FORNECEDORES"), &TPermissoes::PodeConsultar);
        bool ok = false;
        if (Servicos().PesquisarFornecedor) {
            ok = Servicos().PesquisarFornecedor(codigo);
        } else {
            IBundlePtr dados;
            ok = TfrmDlgPesquisaForn::Pesquisar(dados) && dados;
            if (ok) codigo = dados->GetString(QStringLiteral("codigo"));
        }
        if (ok) gravar(FDados->cdsFornecedores, "ACODFORNECEDOR", codigo);
        return;
    }
    if (Grade != dbgSemelhantes) return;
    if (campo == u"CLASS_FISCAL") {
        ExigirDireitoPlano(QStringLiteral("TABELA_NCM"), &TPermissoes::PodeConsultar);
        if (Escolher(Servicos().PesquisarNCM, &TfrmDlgPesquisaCodigoNCM::Pesquisar, codigo))
            gravar(FDados->cdsSemelhantes, "CLASS_FISCAL", codigo);
        return;
    }
    if (campo != u"ACODPRODUTO_SEMELHANTE" && campo != u"AREFERENCIA" && campo != u"ACODBARRAS") return;
    bool ok = false;
    if (Servicos().PesquisarProdutoLista) {
        ok = Servicos().PesquisarProdutoLista(codigo);
    } else {
        IBundlePtr dados;
        ok = TfrmDlgPesquisaProduto::Pesquisar(dados, 7) && dados;
        if (ok) codigo = dados->GetString(QStringLiteral("codigo"));
    }
    if (ok) gravar(FDados->cdsSemelhantes, "ACODPRODUTO_SEMELHANTE", codigo);
}

void TfrmCadProdutos::OferecerCadastroNCM(const QString& NCM, const QString& CodProduto) {
    if (MessageBox(QString::fromUtf8("NCM não cadastrado, deseja cadastrá-lo agora?"), QStringLiteral("Cadastro de NCM"),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (Servicos().CadastrarNCM) {
        Servicos().CadastrarNCM(NCM, CodProduto);
        return;
    }
    TFormPtr<TfrmDlgCadNCMSimplificado> dialogo(TForm::Create<TfrmDlgCadNCMSimplificado>());
    dialogo->NCM()->FieldByName(QStringLiteral("CODIGO")).SetAsString(NCM);
    dialogo->SetCodigoProduto(CodProduto);
    dialogo->ShowModal();
}

// ---- Photos ----------------------------------------------------------------------------------

QWidget* TfrmCadProdutos::CriarPainelFotos() {
    pnlFotos = new QGroupBox(QStringLiteral("Fotos (Ctrl+Shift+F)"));
    pnlFotos->setObjectName(QStringLiteral("pnlFotos"));
    auto* v = new QVBoxLayout(pnlFotos);
    fmeThumbnails = new TfmeProductThumbnailsView(pnlFotos);
    fmeThumbnails->setObjectName(QStringLiteral("fmeThumbnails"));
    v->addWidget(fmeThumbnails);
    actViewImagesFull = new TAction(&ActionList1, QStringLiteral("actViewImagesFull"));
    actViewImagesFull->SetCaption(QStringLiteral("Visualizar"));
    actViewImagesFull->SetShortCut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    actViewImagesFull->OnExecute = [this](TAction&) {
        ExigirConfiguracaoFotos();
        ExibirFotos(1);
    };
    actViewImagesFull->OnUpdate = [this](TAction& A) { A.SetEnabled(!Produtos().IsEmpty() && FFotosCarregadas); };
    actEditImages = new TAction(&ActionList1, QStringLiteral("actEditImages"));
    actEditImages->SetCaption(QStringLiteral("&Editar"));
    actEditImages->OnExecute = [this](TAction&) { EditarFotos(); };
    actEditImages->OnUpdate = [this](TAction& A) {
        A.SetEnabled(!Produtos().IsEmpty() && Config && Config->GetUsaFotosServidorWMS() && FPodeEditarFotos);
    };
    actClearCache = new TAction(&ActionList1, QStringLiteral("actClearCache"));
    actClearCache->SetCaption(QStringLiteral("Limpar Cache"));
    actClearCache->setToolTip(QStringLiteral(
        "Use essa opção para o cache de fotos locais e carregar as fotos atualizadas do servidor"));
    actClearCache->OnExecute = [this](TAction&) { LimparCache(); };
    actClearCache->OnUpdate = [this](TAction& A) { A.SetEnabled(!Produtos().IsEmpty() && !ExistemAlteracoes()); };
    actGetProductIdServidorCompart = new TAction(&ActionList1, QStringLiteral("actGetProductIdServidorCompart"));
    actGetProductIdServidorCompart->SetCaption(QStringLiteral("Carregar"));
    actGetProductIdServidorCompart->OnExecute = [this](TAction&) { VincularFotosMatriz(); };
    actGetProductIdServidorCompart->OnUpdate = [](TAction& A) {
        A.SetEnabled(Config && Config->GetUsaServidorFotosCompart());
    };
    const auto botao = [this](TAction* A, QWidget* Pai) {
        auto* b = new QPushButton(A->Caption(), Pai);
        b->setObjectName(QStringLiteral("btn") + A->objectName().mid(3));
        b->setToolTip(A->toolTip());
        Ligar(b, &QPushButton::clicked, this, [A] { A->Execute(); });
        Ligar(A, &QAction::changed, b, [A, b] { b->setEnabled(A->isEnabled()); });
        return b;
    };
    auto* botoes = new QHBoxLayout;
    for (TAction* a : {actViewImagesFull, actEditImages, actClearCache}) botoes->addWidget(botao(a, pnlFotos));
    v->addLayout(botoes);
    auto* matriz = new QWidget(pnlFotos);
    matriz->setObjectName(QStringLiteral("pnlCodigoMatriz"));
    auto* ml = new QHBoxLayout(matriz);
    ml->setContentsMargins(0, 0, 0, 0);
    edtCodigoMatriz = new TDBEdit(matriz, QStringLiteral("edtCodigoMatriz"));
    edtCodigoMatriz->SetDataSource(&DSDados);
    edtCodigoMatriz->SetDataField(QStringLiteral("ACODPRODUTO_MATRIZ"));
    edtCodigoMatriz->setFixedWidth(110);
    edtCodigoMatriz->setToolTip(QString::fromUtf8(
        "Código do produto correspondente ao produto no banco de dados da MATRIZ (loja responsável pelo servidor de "
        "fotos/imagens)\r\n\r\nAtenção! Informe o código do produto exatamente como está no banco de dados da loja "
        "matriz. "));
    auto* rotulo = new QLabel(QString::fromUtf8("Código (Matriz)"), matriz);
    rotulo->setBuddy(edtCodigoMatriz);
    ml->addWidget(rotulo);
    ml->addWidget(edtCodigoMatriz);
    ml->addWidget(botao(actGetProductIdServidorCompart, matriz));
    ml->addStretch();
    v->addWidget(matriz);
    auto* id = new QHBoxLayout;
    edtProductId = new TDBEdit(pnlFotos, QStringLiteral("edtProductId"));
    edtProductId->SetDataSource(&DSDados);
    edtProductId->SetDataField(QStringLiteral("PRODUCT_ID"));
    edtProductId->SetReadOnly(true);
    edtProductId->setFrame(false);
    edtProductId->setFocusPolicy(Qt::NoFocus);
    id->addWidget(new QLabel(QStringLiteral("Id:"), pnlFotos));
    id->addWidget(edtProductId, 1);
    v->addLayout(id);
    fmeThumbnails->OnThumbnailsChanged = [this] {
        FFotosCarregadas = true;
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    };
    fmeThumbnails->OnThumbnailClick = [this](int Indice) { Guard([this, Indice] { ExibirFotos(Indice); }); };
    return pnlFotos;
}

bool TfrmCadProdutos::ConfiguracaoFotos() const {
    return Config && (Config->GetTemIntegracaoWMS() || Config->GetUsaFotosServidorWMS());
}

void TfrmCadProdutos::ExigirConfiguracaoFotos() const {
    if (!ConfiguracaoFotos())
        throw uAppCore::EValidationError(QString::fromUtf8(
            "O servidor WMS de fotos não foi configurado corretamente. Verifique e tente novamente"));
}

void TfrmCadProdutos::PreencherDadosImagem(TProductImageData& Dados) {
    Dados = TProductImageData();
    Dados.CodIdentServidorFotos = Config ? Config->GetCodIdentServidorFotos() : 0;
    TDataSet& d = Produtos().GetDataSet();
    if (!d.Active() || d.IsEmpty()) return;
    Dados.CodProduto = CampoTexto("ACODPRODUTO");
    Dados.Descricao = CampoTexto("ADESCRICAO");
    Dados.Referencia = CampoTexto("AREFERENCIA");
    Dados.CodBarras = CampoTexto("ACODBARRAS");
    Dados.PrecoVenda = CampoDinheiro("NPRECOVENDA");
    Dados.Observacao = CampoTexto("AOBSERVACAO");
    Dados.ProductId = CampoTexto("PRODUCT_ID");
}

void TfrmCadProdutos::CarregarMiniaturas() {
    const auto cursor = Ampulheta();
    fmeThumbnails->ClearThumbnails();
    TDataSet& d = Produtos().GetDataSet();
    if (!d.Active() || d.IsEmpty() || CampoTexto("PRODUCT_ID").trimmed().isEmpty()) return;
    TProductImageData dados;
    PreencherDadosImagem(dados);
    fmeThumbnails->LoadThumbnails(dados, Config && Config->GetTemIntegracaoWMS() && Config->GetUsaFotosServidorWMS());
}

void TfrmCadProdutos::ExibirFotos(int Indice) {
    TProductImageData dados;
    PreencherDadosImagem(dados);
    if (dados.CodProduto.trimmed().isEmpty())
        throw uAppCore::ERecNotFoundError(QStringLiteral("Informe um item válido e tente novamente"));
    if (Servicos().ExibirFotos) {
        Servicos().ExibirFotos(dados, Indice);
        return;
    }
    TfrmDlgProductImageView dialogo(nullptr, Indice, false, dados);
    dialogo.Exibir();
}

void TfrmCadProdutos::EditarFotos() {
    ExigirConfiguracaoFotos();
    TProductImageData dados;
    PreencherDadosImagem(dados);
    if (dados.CodProduto.trimmed().isEmpty())
        throw uAppCore::ERecNotFoundError(QStringLiteral("Informe um item válido e tente novamente"));
    const auto vincular = [this](const QString& Id) {
        if (Id != Produtos().GetProductId() && VincularProductId(Id)) Produtos().Refresh();
    };
    if (dados.ProductId.trimmed().isEmpty()) {
        dados.ProductId =
            TdmCadProdutos::CadastrarProdutoWMS(dados.CodProduto, dados.Descricao, dados.CodBarras, dados.Referencia);
        vincular(dados.ProductId);
    }
    QString id;
    bool ok = false;
    if (Servicos().EditarFotos) {
        ok = Servicos().EditarFotos(dados, id);
    } else {
        TfrmDlgProductImageView dialogo(nullptr, 1, true, dados);
        ok = dialogo.Editar(id);
    }
    if (!ok) return;
    id = id.trimmed();
    if (id.isEmpty()) return;
    vincular(id);
    CarregarMiniaturas();
}

void TfrmCadProdutos::LimparCacheFotos(const QString& ProductId) {
    if (ProductId.trimmed().isEmpty()) return;
    IImageCacheProviderPtr cache;
    if (IProductImagesServicesPtr servicos = ServicosImagensAtuais())
        servicos->CreateCacheProvider(cache);
    else
        cache = std::make_shared<TImageCacheProvider>();
    cache->Clear(ProductId.trimmed());
}

bool TfrmCadProdutos::VincularProductId(const QString& Id) {
    if (Id.trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8(
            "Não foi possível vincular o ProductId do servidor de fotos ao produto. ProductId não informado"));
    if (Id.trimmed() == Produtos().GetProductId().trimmed()) return false;
    if (FGravando) {
        // The save writes the link with the row, in its own transaction.
        ColocarEmEdicao();
        Produtos().SetProductId(Id);
        return true;
    }
    return FDados->VincularProductId(Id);
}

void TfrmCadProdutos::DesvincularProductId() {
    if (FGravando) {
        ColocarEmEdicao();
        Produtos().GetDataSet().FieldByName(QStringLiteral("PRODUCT_ID")).Clear();
        return;
    }
    FDados->DesvincularProductId();
    Produtos().Refresh();
}

void TfrmCadProdutos::ObterProductIdServidor(const TProductImageData& Dados, QString& Id) {
    Id.clear();
    try {
        IProductImagesServicesPtr servicos = ServicosImagensAtuais();
        if (!servicos) return;
        IQdImagesServerClientPtr cliente;
        servicos->CreateImagesServerClient(cliente);
        TGetProductResponse resposta;
        switch (Dados.CodIdentServidorFotos) {
        case 0: cliente->GetProductBySku(Dados.CodProduto, resposta); break;
        case 1: cliente->GetProductByPartNumber(Dados.Referencia, resposta); break;
        case 2: cliente->GetProductByGtin14(Dados.CodBarras, resposta); break;
        default: return;
        }
        Id = resposta.Id;
    } catch (...) {
        // The server's answer only decides the link; a failure leaves none.
        Id.clear();
    }
}

void TfrmCadProdutos::ObterProductIdMatriz(const QString& CodMatriz, QString& Id) {
    try {
        IProductImagesServicesPtr servicos = ServicosImagensAtuais();
        if (!servicos) return;
        IQdImagesServerClientPtr cliente;
        servicos->CreateImagesServerClient(cliente);
        TGetProductResponse resposta;
        cliente->GetProductBySku(CodMatriz, resposta);
        Id = resposta.Id;
        if (Id != Produtos().GetProductId() && VincularProductId(Id) && !FGravando) Produtos().Refresh();
    } catch (...) {
        // Silently: "Carregar" tells the user when no id came back.
    }
}

void TfrmCadProdutos::VincularFotosMatriz() {
    ExigirConfiguracaoFotos();
    if (ExistemAlteracoes() && !FGravando)
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Salve as alterações realizadas e tente novamente"));
    const QString matriz = Produtos().GetCodProdutoMatriz().trimmed();
    if (matriz.isEmpty())
        throw uAppCore::ERecNotFoundError(
            QString::fromUtf8("Informe o código correspondente na matriz e tente novamente"));
    QString id;
    {
        const auto cursor = Ampulheta();
        ObterProductIdMatriz(matriz, id);
    }
    if (id.isEmpty()) {
        LimparCacheFotos(Produtos().GetProductId());
        DesvincularProductId();
        fmeThumbnails->ClearThumbnails();
        throw uAppCore::ERecNotFoundError(
            QString::fromUtf8("Vinculação indisponível! Código %1 não localizado no servidor de fotos.").arg(matriz));
    }
    if (!FGravando) CarregarMiniaturas();
}

void TfrmCadProdutos::LimparCache() {
    ExigirConfiguracaoFotos();
    {
        const auto cursor = Ampulheta();
        LimparCacheFotos(Produtos().GetProductId());
    }
    DesvincularProductId();
    fmeThumbnails->ClearThumbnails();
    {
        const auto cursor = Ampulheta();
        if (Config->GetUsaServidorFotosCompart()) {
            const QString matriz = Produtos().GetCodProdutoMatriz().trimmed();
            if (!matriz.isEmpty()) {
                QString id;
                ObterProductIdMatriz(matriz, id);
                Produtos().Refresh();
            }
        } else {
            TProductImageData dados;
            PreencherDadosImagem(dados);
            QString id;
            ObterProductIdServidor(dados, id);
            VincularProductId(id);
            Produtos().Refresh();
        }
    }
    const QString atual = Produtos().GetProductId().trimmed();
    if (atual.isEmpty()) return;
    LimparCacheFotos(atual);
    CarregarMiniaturas();
}

// ---- Settings of the company ---------------------------------------------------------------

void TfrmCadProdutos::AplicarPersonalizacao() {
    const int cliente = Config ? Config->GetCodCliente() : 0;
    pnlUltCompraVenda->setVisible(cliente == 4);
    pnlCodFortes->setVisible(cliente == 27 || cliente == 33);
    chkUpdated->setVisible(cliente == 16 || cliente == 25 || cliente == 30 || cliente == 32);
    const bool producao = Config && Config->TemModuloProducao();
    chkLote->setVisible(producao);
    chkSerial->setVisible(producao);
    PageControl1->setTabVisible(PageControl1->indexOf(tsHistoricos),
                                Config && Config->GetAuditarAltPrecosProduto());
    const bool compartilhado = Config && Config->GetUsaServidorFotosCompart();
    FPodeEditarFotos = !compartilhado && Pode(&TPermissoes::PodeAcessar, QStringLiteral("PROD_IMG_EDIT"));
    auto* matriz = pnlFotos->findChild<QWidget*>(QStringLiteral("pnlCodigoMatriz"));
    matriz->setVisible(compartilhado);
    edtCodigoMatriz->setEnabled(Pode(&TPermissoes::PodeAcessar, QStringLiteral("PROD_IMG_EDIT")));
}
