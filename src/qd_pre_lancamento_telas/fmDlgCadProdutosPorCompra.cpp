#include "fmDlgCadProdutosPorCompra.h"

#include <DBGrids.h>
#include <Guard.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaCST.h>
#include <fmDlgPesquisaClasse.h>
#include <fmDlgPesquisaCodigoNCM.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaMarcas.h>
#include <fmDlgPesquisaUnidadesMedida.h>
#include <uAppCorePermissoes.h>
#include <MessageHook.h>
#include <uVarConst.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct TColunaGrade {
    const char* Campo;
    const char* Titulo;
    int Largura;
    bool SoLeitura;
};

// In the order of the grid, under their groups' captions.
const TColunaGrade Colunas[] = {
    {"COD_PRODUTO", "Código", 90, true},
    {"COD_PRODUTO_QD", "Código (Quindora)", 120, false},
    {"ADESCRICAO", "Descrição", 240, false},
    {"ACODBARRAS", "Cód. Barras (EAN)", 110, false},
    {"AREFERENCIA", "Referência", 100, false},
    {"AUNIDADE", "Und.", 45, false},
    {"VENDA_FRAC", "Venda Franc.", 85, false},
    {"ACLASSE", "Código", 50, false},
    {"DESCR_CLASSE", "Descrição", 130, true},
    {"ASUBCLASSE", "Código", 75, false},
    {"DESCR_SUBCLASSE", "Descrição", 130, true},
    {"ICODFORN", "Código", 70, true},
    {"NOME_FORN", "Nome", 170, true},
    {"FABRICANTE_ID", "Código", 70, false},
    {"NOME_FABRICANTE", "Nome", 150, true},
    {"MARCA_ID", "Código", 50, false},
    {"DESCR_MARCA", "Descrição", 120, true},
    {"NFATORREDUCAO", "% Fator Red.", 75, false},
    {"ASITUACAOTRIB", "CST", 45, false},
    {"NICMSVENDA", "% Icms Venda", 80, false},
    {"CLASS_FISCAL", "NCM", 75, false},
    {"CEST", "CEST", 60, false},
    {"NUM_FCI", "Número FCI", 160, false},
    {"AOBSERVACAO", "Observação", 160, false},
};

}  // namespace

TfrmDlgCadProdutosPorCompra::TfrmDlgCadProdutosPorCompra(TCadProdutosPorCompra& Cadastro, QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), FCadastro(Cadastro) {
    CriarComponentes();
}

TfrmDlgCadProdutosPorCompra::~TfrmDlgCadProdutosPorCompra() { DSItens.SetDataSet(nullptr); }

void TfrmDlgCadProdutosPorCompra::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgCadProdutosPorCompra"));
    SetCaption(QStringLiteral("Cadastro de produtos por compra"));
    SetClientSize(980, 640);
    TClientDataSet& itens = FCadastro.cdsItens;
    itens.FieldByName(QStringLiteral("ACLASSE")).SetDisplayFormat(QStringLiteral("000"));
    itens.FieldByName(QStringLiteral("ASUBCLASSE")).SetDisplayFormat(QStringLiteral("000"));
    itens.FieldByName(QStringLiteral("ICODFORN")).SetDisplayFormat(QStringLiteral("000000"));
    itens.FieldByName(QStringLiteral("FABRICANTE_ID")).SetDisplayFormat(QStringLiteral("000000"));
    itens.FieldByName(QStringLiteral("MARCA_ID")).SetDisplayFormat(QStringLiteral("00000"));
    itens.FieldByName(QStringLiteral("NFATORREDUCAO")).SetDisplayFormat(QStringLiteral("##0.00"));
    itens.FieldByName(QStringLiteral("NICMSVENDA")).SetDisplayFormat(QStringLiteral("##0.00"));
    DSItens.SetDataSet(&itens);
    const bool gerados = TCadProdutosPorCompra::CodigosGerados();

    auto* coluna = new QVBoxLayout(Corpo());
    pgcPrincipal = new QTabWidget(Corpo());
    pgcPrincipal->setObjectName(QStringLiteral("pgcPrincipal"));
    coluna->addWidget(pgcPrincipal, 1);

    auto* tbsItens = new QWidget();
    tbsItens->setObjectName(QStringLiteral("tbsItens"));
    pgcPrincipal->addTab(tbsItens, QStringLiteral("Itens"));
    auto* tbsPreferencias = new QWidget();
    tbsPreferencias->setObjectName(QStringLiteral("tbsPreferencias"));
    pgcPrincipal->addTab(tbsPreferencias, QString::fromUtf8("Preferências"));

    auto* prefs = new QVBoxLayout(tbsPreferencias);
    chkProibirCodBarrasInvalido = new QCheckBox(QString::fromUtf8("Proibir código de barras inválido"), tbsPreferencias);
    chkProibirCodBarrasInvalido->setObjectName(QStringLiteral("chkProibirCodBarrasInvalido"));
    chkProibirCodBarrasInvalido->setChecked(true);
    chkAvisarCodBarrasInvalido = new QCheckBox(QString::fromUtf8("Avisar código de barras inválido"), tbsPreferencias);
    chkAvisarCodBarrasInvalido->setObjectName(QStringLiteral("chkAvisarCodBarrasInvalido"));
    chkAvisarCodBarrasInvalido->setEnabled(false);
    prefs->addWidget(chkProibirCodBarrasInvalido);
    prefs->addWidget(chkAvisarCodBarrasInvalido);
    prefs->addStretch(1);
    Ligar(chkProibirCodBarrasInvalido, &QCheckBox::toggled, this,
          [this](bool Marcado) { chkAvisarCodBarrasInvalido->setEnabled(!Marcado); });

    auto* pagina = new QVBoxLayout(tbsItens);
    auto* detalhe = new QGridLayout();
    pagina->addLayout(detalhe);
    int linha = 0, col = 0;
    const auto edit = [&](const char* Nome, const char* Campo, const char* Rotulo, int Largura) {
        auto* e = new TDBEdit(tbsItens, QLatin1String(Nome));
        e->SetDataSource(&DSItens);
        e->SetDataField(QLatin1String(Campo));
        e->setMinimumWidth(Largura);
        auto* r = new QLabel(QString::fromUtf8(Rotulo), tbsItens);
        r->setBuddy(e);
        detalhe->addWidget(r, linha, col);
        detalhe->addWidget(e, linha, col + 1);
        col += 2;
        if (col >= 6) {
            col = 0;
            ++linha;
        }
        return e;
    };
    edtCodProduto = edit("edtCodProduto", "COD_PRODUTO", "Código", 90);
    edtCodProduto->SetReadOnly(true);
    edtCodProduto->setStyleSheet(QStringLiteral("background: silver"));
    edtCodProdutoQD = edit("edtCodProdutoQD", "COD_PRODUTO_QD", "Código (QD)", 90);
    edtCodProdutoQD->SetReadOnly(gerados);
    if (gerados) edtCodProdutoQD->setStyleSheet(QStringLiteral("background: silver"));
    edtDescricao = edit("edtDescricao", "ADESCRICAO", "Descrição", 220);
    Ligar(edtDescricao, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const int cursor = edtDescricao->cursorPosition();
        edtDescricao->setText(Texto.toUpper());
        edtDescricao->setCursorPosition(cursor);
    });
    edit("edtCodBarras", "ACODBARRAS", "Código de Barras", 110);
    edit("edtReferencia", "AREFERENCIA", "Referência", 110)->setToolTip(QStringLiteral("Ref. do Fabricante ou Fornecedor"));
    cboTipoProduto = new TztDbValueCombobox(tbsItens, QStringLiteral("cboTipoProduto"));
    cboTipoProduto->SetStyle(csDropDownList);
    cboTipoProduto->SetItems({QStringLiteral("1 - Mercadoria"), QString::fromUtf8("2 - Serviço c/ incidência de ICMS"),
                              QString::fromUtf8("3 - Serviço s/ incidência de ICMS"), QStringLiteral("4 - Consumo"),
                              QStringLiteral("5 - Imobilizado"), QStringLiteral("6 - Outros"),
                              QString::fromUtf8("7 - Mercadoria c/ incidência de IPI"),
                              QString::fromUtf8("8 - Mercadoria de Informática")});
    cboTipoProduto->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                               QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    cboTipoProduto->SetDataSource(&DSItens);
    cboTipoProduto->SetDataField(QStringLiteral("TIPOPRODUTO"));
    auto* rotuloTipo = new QLabel(QStringLiteral("Tipo de Produto"), tbsItens);
    rotuloTipo->setBuddy(cboTipoProduto);
    detalhe->addWidget(rotuloTipo, linha, col);
    detalhe->addWidget(cboTipoProduto, linha, col + 1);
    col += 2;
    edit("edtFCI", "NUM_FCI", "FCI (Ficha de conteúdo de importação)", 160);
    edit("edtUnidade", "AUNIDADE", "Und. Venda", 50);
    chkVendaFrac = new TDBCheckBox(tbsItens, QStringLiteral("chkVendaFrac"));
    chkVendaFrac->SetCaption(QStringLiteral("Venda Fracionada"));
    chkVendaFrac->SetDataSource(&DSItens);
    chkVendaFrac->SetDataField(QStringLiteral("VENDA_FRAC"));
    detalhe->addWidget(chkVendaFrac, linha, col + 1);
    col = 0;
    ++linha;
    // A code with its description beside it, read-only.
    const auto chave = [&](const char* Nome, const char* Campo, const char* Descricao, const char* Rotulo) {
        auto* celula = new QWidget(tbsItens);
        auto* linhaCelula = new QHBoxLayout(celula);
        linhaCelula->setContentsMargins(0, 0, 0, 0);
        auto* codigo = new TDBEdit(celula, QLatin1String(Nome));
        codigo->SetDataSource(&DSItens);
        codigo->SetDataField(QLatin1String(Campo));
        codigo->setFixedWidth(70);
        auto* nome = new TDBEdit(celula, QLatin1String(Nome) + QStringLiteral("Descricao"));
        nome->SetDataSource(&DSItens);
        nome->SetDataField(QLatin1String(Descricao));
        nome->SetReadOnly(true);
        nome->setFocusPolicy(Qt::NoFocus);
        nome->setStyleSheet(QStringLiteral("background: silver"));
        linhaCelula->addWidget(codigo);
        linhaCelula->addWidget(nome, 1);
        auto* r = new QLabel(QString::fromUtf8(Rotulo), tbsItens);
        r->setBuddy(codigo);
        detalhe->addWidget(r, linha, col);
        detalhe->addWidget(celula, linha, col + 1);
        col += 2;
        if (col >= 6) {
            col = 0;
            ++linha;
        }
        return codigo;
    };
    chave("edtGrupo", "ACLASSE", "DESCR_CLASSE", "Grupo");
    chave("edtSubgrupo", "ASUBCLASSE", "DESCR_SUBCLASSE", "Subgrupo");
    chave("edtFornecedor", "ICODFORN", "NOME_FORN", "Fornecedor")->SetReadOnly(true);
    chave("edtFabricante", "FABRICANTE_ID", "NOME_FABRICANTE", "Fabricante");
    chave("edtMarca", "MARCA_ID", "DESCR_MARCA", "Marca");
    col = 0;
    ++linha;
    edit("edtFatorRed", "NFATORREDUCAO", "% Fator Red.:", 60);
    edit("edtCST", "ASITUACAOTRIB", "CST ICMS:", 50);
    edit("edtIcmsVenda", "NICMSVENDA", "% Icms Vda", 60);
    edit("edtCSTIPI", "CST_IPI", "CST IPI:", 40);
    edit("edtNCM", "CLASS_FISCAL", "NCM", 80);
    edit("edtCEST", "CEST", "CEST:", 60);
    memObservacao = new TDBMemo(tbsItens, QStringLiteral("memObservacao"));
    memObservacao->SetDataSource(&DSItens);
    memObservacao->SetDataField(QStringLiteral("AOBSERVACAO"));
    memObservacao->setMaximumHeight(50);
    auto* rotuloObs = new QLabel(QString::fromUtf8("Aplicação / Observações"), tbsItens);
    rotuloObs->setBuddy(memObservacao);
    pagina->addWidget(rotuloObs);
    pagina->addWidget(memObservacao);

    auto* lista = new QGroupBox(QStringLiteral("Listagem de Itens"), tbsItens);
    auto* listaLayout = new QVBoxLayout(lista);
    dbgItens = new TztDBGrid(lista, QStringLiteral("dbgItens"));
    dbgItens->SetDataSource(&DSItens);
    dbgItens->SetOptions(dbgItens->Options() | dgMultiSelect);
    TColumns& grade = dbgItens->Columns();
    grade.Clear();
    for (const TColunaGrade& c : Colunas) {
        if (gerados && QLatin1String(c.Campo) == QLatin1String("COD_PRODUTO_QD")) continue;
        TColumn& coluna = grade.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(c.SoLeitura);
    }
    AgruparColunas(grade, QString::fromUtf8("Identificação do produto"),
                   {"COD_PRODUTO", "COD_PRODUTO_QD", "ADESCRICAO", "ACODBARRAS", "AREFERENCIA", "AUNIDADE"});
    AgruparColunas(grade, QStringLiteral("Grupo"), {"ACLASSE", "DESCR_CLASSE"});
    AgruparColunas(grade, QStringLiteral("Sub-Grupo"), {"ASUBCLASSE", "DESCR_SUBCLASSE"});
    AgruparColunas(grade, QStringLiteral("Fornecedor"), {"ICODFORN", "NOME_FORN"});
    AgruparColunas(grade, QStringLiteral("Fabricante"), {"FABRICANTE_ID", "NOME_FABRICANTE"});
    AgruparColunas(grade, QStringLiteral("Marca"), {"MARCA_ID", "DESCR_MARCA"});
    // The sale rate sits between the two fiscal groups, outside both.
    AgruparColunas(grade, QString::fromUtf8("Informações fiscais"),
                   {"NFATORREDUCAO", "ASITUACAOTRIB", "CLASS_FISCAL", "CEST", "NUM_FCI"});
    dbgItens->OnGetCellStyle = [](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.ReadOnly()) Estilo.Background = QColor(Qt::lightGray);
    };
    listaLayout->addWidget(dbgItens);
    pagina->addWidget(lista, 1);

    popItens = new QMenu(dbgItens);
    popItens->setObjectName(QStringLiteral("popItens"));
    const auto campoAtual = [this] {
        TColumn* c = dbgItens->SelectedField();
        return c ? c->FieldName() : QString();
    };
    popItens->addAction(QStringLiteral("Copiar valor para todos os registros"), this, [this, campoAtual] {
        Guard([&] { FCadastro.CopiarValorParaTodos(campoAtual()); });
    });
    popItens->addAction(QStringLiteral("Copiar valor para os registros selecionados"), this, [this, campoAtual] {
        Guard([&] { FCadastro.CopiarValorParaSelecionados(campoAtual(), LinhasSelecionadas()); });
    });
    popItens->addAction(QString::fromUtf8("Desfazer alterações dos registros selecionados"), this,
                        [this] { Guard([&] { FCadastro.DesfazerSelecionados(LinhasSelecionadas()); }); });
    QAction* desfazerTudo = popItens->addAction(QString::fromUtf8("Desfazer todas as alterações"), this,
                                                [this] { Guard([&] { FCadastro.DesfazerTodas(); }); });
    desfazerTudo->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    dbgItens->addAction(desfazerTudo);
    dbgItens->installEventFilter(this);
    dbgItens->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgItens, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& P) { popItens->popup(dbgItens->viewport()->mapToGlobal(P)); });

    btnOk->SetCaption(QStringLiteral("&Gravar"));
    btnCancela->SetCaption(QStringLiteral("Cancela"));
    btnOk->SetModalResult(mrNone);
    Ligar(btnOk, &QPushButton::clicked, this, [this] { Guard([this] { btnOkClick(); }); });
    pgcPrincipal->setCurrentIndex(0);
}

bool TfrmDlgCadProdutosPorCompra::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == dbgItens && Evento->type() == QEvent::KeyRelease) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (tecla->key() == Qt::Key_F3 && !(tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            TColumn* coluna = dbgItens->SelectedField();
            if (coluna) Guard([&] { PesquisarColuna(coluna->FieldName()); });
            return true;
        }
    }
    return TfrmDlgOkCancelHelpApp::eventFilter(Objeto, Evento);
}

void TfrmDlgCadProdutosPorCompra::PesquisarColuna(const QString& Campo) {
    struct TPesquisa {
        const char* Campo;
        const char* Programa;  // the query right; empty: none
        bool (*Pesquisar)(IBundlePtr&);
        const char* Chave;
    };
    static const TPesquisa pesquisas[] = {
        {"AUNIDADE", "UNIDADES_MEDIDA", &TfrmDlgPesquisaUnidadesMedida::Pesquisar, "unidade"},
        {"ACLASSE", "CLASSES", &TfrmDlgPesquisaClasse::Pesquisar, "codigo"},
        {"ASUBCLASSE", "SUBCLASSES", &TfrmDlgPesquisaSubClasse::Pesquisar, "codigo"},
        {"FABRICANTE_ID", "FORNECEDORES", &TfrmDlgPesquisaForn::Pesquisar, "codigo"},
        {"MARCA_ID", "MARCAS", &TfrmDlgPesquisaMarcas::Pesquisar, "codigo"},
        {"CLASS_FISCAL", "TABELA_NCM", &TfrmDlgPesquisaCodigoNCM::Pesquisar, "codigo"},
    };
    TClientDataSet& itens = FCadastro.cdsItens;
    const auto escrever = [&itens, &Campo](const QString& Valor) {
        if (itens.State() != dsEdit && itens.State() != dsInsert) itens.Edit();
        itens.FieldByName(Campo).SetAsString(Valor);
    };
    if (Campo.compare(QLatin1String("ASITUACAOTRIB"), Qt::CaseInsensitive) == 0) {
        QString cst;
        if (TfrmDlgPesquisaCST::Selecionar(cst)) escrever(cst);
        return;
    }
    for (const TPesquisa& p : pesquisas) {
        if (Campo.compare(QLatin1String(p.Campo), Qt::CaseInsensitive) != 0) continue;
        ExigirDireito(QLatin1String(p.Programa), &TPermissoes::PodeConsultar);
        IBundlePtr dados;
        if (p.Pesquisar(dados) && dados) escrever(dados->GetString(QLatin1String(p.Chave)));
        return;
    }
}

QList<int> TfrmDlgCadProdutosPorCompra::LinhasSelecionadas() {
    TClientDataSet& itens = FCadastro.cdsItens;
    itens.CheckBrowseMode();
    QList<int> linhas;
    TBookmarkList& selecionadas = dbgItens->SelectedRows();
    const int atual = itens.RecNo();
    for (int i = 0; i < selecionadas.Count(); ++i) {
        itens.GotoBookmark(selecionadas[i]);
        linhas << itens.RecNo();
    }
    if (atual > 0) itens.SetRecNo(atual);
    if (linhas.isEmpty() && atual > 0) linhas << atual;
    return linhas;
}

void TfrmDlgCadProdutosPorCompra::btnOkClick() {
    FCadastro.ProibirCodBarrasInvalido = chkProibirCodBarrasInvalido->isChecked();
    if (FCadastro.Gravar()) SetModalResult(mrOk);
}

bool ExibirCadProdutosPorCompra(TCadProdutosPorCompra& Cadastro) {
    TfrmDlgCadProdutosPorCompra dialogo(Cadastro);
    // The rules' questions are the dialog's boxes.
    if (!Cadastro.OnPergunta)
        Cadastro.OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
            return Application->MessageBox(Texto, Titulo, Flags);
        };
    return dialogo.ShowModal() == mrOk;
}
