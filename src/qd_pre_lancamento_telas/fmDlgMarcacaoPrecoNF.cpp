#include "fmDlgMarcacaoPrecoNF.h"

#include <DBGrids.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <dmConnection.h>
#include <fmCadProdutos.h>
#include <fmDlgEscolheEtiquetas.h>
#include <fmDlgEstatisticaProduto.h>
#include <fmDlgShowInfo.h>
#include <fmDlgStatus.h>
#include <uEmpresaAtual.h>
#include <ztButton.h>
#include <ztDBEdits.h>

#include <IBSQL.h>
#include <Math.h>

#include <QApplication>

#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fmDlgMarcacaoPrecoNF_impl {

const char* const Titulo = "Marcação de Preços das NF de Compra";
const char* const TituloSalvar = "Marcação de preços";

// The notes' columns: field, type, size, caption, shown in the grid.
struct TColunaNota {
    const char* Campo;
    TFieldType Tipo;
    int Tamanho;
    const char* Rotulo;
};
const TColunaNota ColunasNotas[] = {
    {"ID", ftInteger, 0, "ID"},
    {"DOCUMENTO", ftString, 10, "No. Documento"},
    {"DVENDA", ftDateTime, 0, "Data"},
    {"DENTSAID", ftDateTime, 0, "Data Ent./Sai."},
    {"ACODFORNECEDOR", ftInteger, 0, "Cód. Fornecedor"},
    {"ANOMECLIENTE", ftString, 54, "Nome"},
    {"VALOR_CONTABIL", ftFloat, 0, "Vr. Contábil"},
    {"VALOR_FRETE", ftFloat, 0, "Vr. Frete"},
    {"ACEP", ftString, 8, "CEP"},
    {"AENDERECO", ftString, 50, "Endereço"},
    {"ABAIRRO", ftString, 72, "Bairro"},
    {"ACIDADE", ftString, 72, "Cidade"},
    {"AUF", ftString, 2, "UF"},
    {"NNUMERO", ftString, 10, "Número"},
    {"ACGC", ftString, 18, "CNPJ"},
    {"ACGF", ftString, 22, "IE"},
    {"DOCUMENTO_CT", ftString, 10, "No. CT"},
    {"DT_EMISSAO_CT", ftDateTime, 0, "Data CT"},
    {"TRANSPORTADORA_ID_CT", ftInteger, 0, "Cód. Transp. CT"},
    {"ARAZAOSOCIAL_CT", ftString, 55, "Nome Transp. CT"},
    {"VR_TOTAL_CT", ftFloat, 0, "Vr. Total CT"},
    {"MODELO", ftString, 2, nullptr},
    {"SERIE", ftString, 3, nullptr},
    {"AFONE", ftString, 20, nullptr},
    {"CHAVE_ACESSO", ftString, 44, nullptr},
    {"SETOR_ID", ftInteger, 0, nullptr},
};

// The items grid: group caption, field, caption (empty: the field's).
struct TColunaItem {
    const char* Campo;
    const char* Rotulo;
    bool Editavel;
};
const TColunaItem ColunasItens[] = {
    {"ACODPRODUTO", "Código", false},
    {"AREFERENCIA", "Referência", false},
    {"DESCR_SERVICO", "Descrição", false},
    {"NQTDE", "Qtd", false},
    {"AUNIDADE", "Un.", false},
    {"NPRECOCOMPRA", "Pr. Compra Liq", false},
    {"CST_NF", "CST NF", true},
    {"CST", "CST", true},
    {"NPRECOCUSTO", "Pr. Custo", false},
    {"NPRECOCUSTO_MED", "Custo Médio", false},
    {"NLUCRO_VV", "Varejo % Margem", true},
    {"NPRECOVENDACALC", "Varejo Novo Preço", true},
    {"NPRECOVENDA", "Varejo Preço Atual", false},
    {"NLUCRO_A", "A % Margem", true},
    {"NPRECO_A_CALC", "A Novo Preço", true},
    {"NPRECO_A", "A Preço Atual", false},
    {"NLUCRO_B", "B % Margem", true},
    {"NPRECO_B_CALC", "B Novo Preço", true},
    {"NPRECO_B", "B Preço Atual", false},
    {"NLUCRO_AV", "Atacado % Margem", true},
    {"NPRECOATACADO_AP_CALC", "Atacado Novo Preço", true},
    {"NPRECOATACADO_AP", "Atacado Preço Atual", false},
};

// The cost components in the form: caption, percentage, amount on the note,
// hint. Their amounts at the base follow the list's order.
struct TLinhaCusto {
    const char* Rotulo;
    const char* Perc;
    const char* Valor;
    const char* Dica;
};
const TLinhaCusto LinhasCusto[] = {
    {"IPI", "PERC_IPI", "VR_IPI", ""},
    {"Seguro", "PERC_SEGURO", "VR_SEGURO", ""},
    {"Outras Desp.", "PERC_DESPESAS", "VR_OUTRAS_DESP", ""},
    {"Frete", "PERC_FRETE", "VR_FRETE", "Frete destacado na NF"},
    {"Frete CT", "PERC_FRETE_CT", "VR_FRETE_CT", "Frete lançado via Conhecimento de Transporte"},
    {"ICMS", "PERC_ICMS_COMPRA", "VR_ICMS_COMPRA", ""},
    {"ICMS ST", "PERC_ICMS_ST", "VR_ICMS_ST", ""},
    {"Custo Adic.", "PERC_CUSTO_ADIC", "VR_CUSTO_ADIC", ""},
};

QColor CorTexto(TCorPreco Cor) {
    switch (Cor) {
        case TCorPreco::Dourado:
            return QColor(128, 128, 0);
        case TCorPreco::Vermelho:
            return QColor(Qt::red);
        case TCorPreco::Azul:
            return QColor(Qt::blue);
        default:
            return {};
    }
}

const QColor VerdeDinheiro(192, 220, 192);
const QColor CinzaFora(205, 205, 205);
const QColor AzulCT(113, 184, 255);

QString SqlNotas(bool ComConhecimento, bool UmaNota) {
    QString sql = QStringLiteral(
        "/* TfrmDlgMarcacaoPrecoNF.CarregarNotas */\nselect\n"
        " n.id, n.documento, n.chave_acesso, n.dvenda, n.dentsaid, n.modelo, n.serie, n.valor_contabil,\n"
        " n.acgc, n.acodfornecedor, n.anomecliente, n.acgf, n.afone, n.acep, n.aendereco, n.acidade,\n"
        " n.nnumero, n.abairro, n.auf, n.valor_frete, n.setor_id,\n");
    if (ComConhecimento)
        sql += QStringLiteral(
            " ct.documento documento_ct, ct.dt_emissao dt_emissao_ct, ct.transportadora_id transportadora_id_ct,\n"
            " fct.arazaosocial arazaosocial_ct, ct.vr_total vr_total_ct\nfrom\n notas n\n"
            " left join conhecimento_transp_items cti on (n.id = cti.nota_id)\n"
            " left join conhecimento_transp ct on (cti.conhecimento_transp_id = ct.id)\n"
            " left join fornecedor fct on (ct.transportadora_id = fct.acodfornecedor)\n");
    else
        sql += QStringLiteral(
            " null documento_ct, null dt_emissao_ct, null transportadora_id_ct, null arazaosocial_ct,\n"
            " null vr_total_ct\nfrom\n notas n\n");
    // The branch marks its own purchases: their items price the branch's products.
    sql += QStringLiteral("where n.ag_marc_precos = 'T' and n.acodempresa = :acodempresa\n");
    if (UmaNota) sql += QStringLiteral("and n.id = :id\n");
    return sql + QStringLiteral("order by n.dentsaid");
}

// The freight bills' tables arrive with their own screens; until then a
// note shows no bill.
bool ExisteConhecimento() {
    TIBSQL q;
    q.SetDatabase(&Connection->GetDatabase());
    q.SetTransaction(&Connection->GetTransaction());
    q.SQL().SetText(
        QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'CONHECIMENTO_TRANSP_ITEMS'"));
    q.ExecQuery();
    const bool existe = q.Fields()[0].AsInteger() > 0;
    q.Close();
    return existe;
}

QLabel* Rotulo(QWidget* Pai, const QString& Texto) {
    auto* l = new QLabel(Texto, Pai);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

}  // namespace fmDlgMarcacaoPrecoNF_impl

using namespace fmDlgMarcacaoPrecoNF_impl;

std::function<void(int)>& TfrmDlgMarcacaoPrecoNF::AbrirNota() {
    static std::function<void(int)> abrir;
    return abrir;
}

TfrmDlgMarcacaoPrecoNF::TfrmDlgMarcacaoPrecoNF(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), cdsDados(this), FLista(this) {
    setObjectName(QStringLiteral("frmDlgMarcacaoPrecoNF"));
    SetCaption(QString::fromUtf8(Titulo));
    SetFormStyle(fsMDIChild);
    SetKeyPreview(true);
    SetClientSize(1100, 720);
    btnOk->hide();
    btnCancela->hide();
    btnAjuda->hide();

    for (const TColunaNota& c : ColunasNotas) cdsDados.FieldDefs().Add(QString::fromLatin1(c.Campo), c.Tipo, c.Tamanho);
    cdsDados.CreateDataSet();
    for (const TColunaNota& c : ColunasNotas)
        if (c.Rotulo) cdsDados.FieldByName(QString::fromLatin1(c.Campo)).SetDisplayLabel(QString::fromUtf8(c.Rotulo));
    for (const char* d : {"DVENDA", "DENTSAID", "DT_EMISSAO_CT"})
        cdsDados.FieldByName(QString::fromLatin1(d)).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    for (const char* v : {"VALOR_CONTABIL", "VALOR_FRETE", "VR_TOTAL_CT"})
        cdsDados.FieldByName(QString::fromLatin1(v)).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    cdsDados.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetDisplayFormat(QStringLiteral("000000"));
    cdsDados.AfterScroll = [this](TDataSet&) { NotaMudou(); };
    cdsDados.OnFilterRecord = [this](TDataSet& D, bool& Aceitar) {
        Aceitar = D.FieldByName(QStringLiteral("ID")).AsInteger() == FNotaFiltro;
    };
    dsDados.SetDataSet(&cdsDados);
    dsItems.SetDataSet(&FLista.Itens());
    FLista.AoMudarLinha = [this] { LinhaMudou(); };
    FLista.AposPostar = [this] {
        if (FMarcacaoAtiva) FLista.SalvarBackup(NotaAtual());
    };

    auto* corpo = new QVBoxLayout(Corpo());
    corpo->setContentsMargins(6, 6, 6, 4);
    auto* divisor = new QSplitter(Qt::Vertical, Corpo());
    corpo->addWidget(divisor, 1);
    auto* gbNotas = new QGroupBox(QStringLiteral("Notas Fiscais de Compras"), divisor);
    CriarNotas(gbNotas);
    pgcItens = new QTabWidget(divisor);
    pgcItens->setObjectName(QStringLiteral("pgcItens"));
    auto* tsGrade = new QWidget(pgcItens);
    CriarItens(tsGrade);
    pgcItens->addTab(tsGrade, QStringLiteral("Itens (Grade)"));
    pnlFormulario = CriarFormulario(pgcItens);
    pgcItens->addTab(pnlFormulario, QString::fromUtf8("Itens (Formulário)"));
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 2);

    auto* rodape = new QHBoxLayout;
    corpo->addLayout(rodape);
    chkAtualizarCusto = new QCheckBox(QStringLiteral("Atualizar custo dos produtos?"), Corpo());
    chkAtualizarCusto->setObjectName(QStringLiteral("chkAtualizarCusto"));
    rodape->addWidget(chkAtualizarCusto);
    rodape->addStretch(1);
    auto botao = [this, rodape](const char* Nome, const char* Legenda) {
        auto* b = new TztButton(Corpo(), QString::fromLatin1(Nome));
        b->SetCaption(QString::fromUtf8(Legenda));
        rodape->addWidget(b);
        return b;
    };
    btnMarcar = botao("btnMarcar", "&Marcar Preços");
    btnCancelar = botao("btnCancelar", "Ca&ncelar");
    btnSalvar = botao("btnSalvar", "&Salvar");
    btnFechar = botao("btnFechar", "Fechar");
    Ligar(btnMarcar, &QPushButton::clicked, this, [this] {
        AbrirMarcacao(true);
        dbgItems->setFocus();
    });
    Ligar(btnCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    Ligar(btnSalvar, &QPushButton::clicked, this, [this] { Salvar(); });
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { Close(); });
}

TfrmDlgMarcacaoPrecoNF::~TfrmDlgMarcacaoPrecoNF() {
    cdsDados.AfterScroll = nullptr;
    FLista.AoMudarLinha = nullptr;
    FLista.AposPostar = nullptr;
    dsItems.SetDataSet(nullptr);
    dsDados.SetDataSet(nullptr);
}

void TfrmDlgMarcacaoPrecoNF::CriarNotas(QWidget* Pai) {
    auto* l = new QVBoxLayout(Pai);
    dbgNotas = new TDBGrid(Pai, QStringLiteral("dbgNotas"));
    dbgNotas->SetDataSource(&dsDados);
    dbgNotas->SetReadOnly(true);
    dbgNotas->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    for (const char* c :
         {"DOCUMENTO",       "DVENDA",     "DENTSAID",  "ACODFORNECEDOR", "ANOMECLIENTE",  "VALOR_CONTABIL",
          "VALOR_FRETE",     "ACEP",       "AENDERECO", "ABAIRRO",        "ACIDADE",       "AUF",
          "NNUMERO",         "ACGC",       "ACGF",      "DOCUMENTO_CT",   "DT_EMISSAO_CT", "TRANSPORTADORA_ID_CT",
          "ARAZAOSOCIAL_CT", "VR_TOTAL_CT"}) {
        const QString campo = QString::fromLatin1(c);
        dbgNotas->Columns().Add(campo, cdsDados.FieldByName(campo).DisplayLabel());
    }
    dbgNotas->Columns()[4].SetWidth(260);
    dbgNotas->OnGetCellStyle = [](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.FieldName().endsWith(QLatin1String("_CT"))) Estilo.Background = AzulCT;
    };
    dbgNotas->OnTitleClick = [this](TColumn& Coluna) { OrdenarPelaColuna(*dbgNotas, Coluna); };
    Ligar(dbgNotas, &QAbstractItemView::doubleClicked, this, [this] {
        if (cdsDados.IsEmpty()) return;
        if (AbrirNota())
            AbrirNota()(NotaAtual());
        else
            MessageBox(QString::fromUtf8("Disponível em uma próxima versão"), QString::fromUtf8(Titulo),
                       MB_OK | MB_ICONINFORMATION);
    });
    l->addWidget(dbgNotas);
}

void TfrmDlgMarcacaoPrecoNF::CriarItens(QWidget* Pai) {
    auto* l = new QVBoxLayout(Pai);
    dbgItems = new TDBGrid(Pai, QStringLiteral("dbgItems"));
    dbgItems->SetDataSource(&dsItems);
    dbgItems->SetOptions(dgEditing | dgTitles | dgColumnResize | dgColLines | dgRowLines | dgMultiSelect);
    for (const TColunaItem& c : fmDlgMarcacaoPrecoNF_impl::ColunasItens) {
        TColumn& coluna = dbgItems->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Rotulo));
        coluna.SetReadOnly(!c.Editavel);
    }
    dbgItems->Columns()[2].SetWidth(220);
    dbgItems->OnGetCellStyle = [this](int, TColumn& Coluna, TCellStyle& Estilo) {
        const int i = TItensMarcacaoPreco::CamposNovosPrecos().indexOf(Coluna.FieldName());
        if (i >= 0)
            Estilo.Foreground = CorTexto(FLista.CoresPrecos()[size_t(i)]);
        else if (Coluna.ReadOnly())
            Estilo.Background = VerdeDinheiro;
        else if (!FMarcando)
            Estilo.Background = CinzaFora;
    };
    dbgItems->OnTitleClick = [this](TColumn& Coluna) { OrdenarPelaColuna(*dbgItems, Coluna); };
    Ligar(dbgItems, &QAbstractItemView::doubleClicked, this, [this] {
        if (!FLista.Itens().IsEmpty())
            TfrmCadProdutos::Exibir(FLista.Itens().FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    });

    pmItens = new QMenu(dbgItems);
    pmItens->setObjectName(QStringLiteral("pmItens"));
    auto acao = [this](const char* Texto, auto Fazer) {
        QAction* a = pmItens->addAction(QString::fromUtf8(Texto));
        Ligar(a, &QAction::triggered, this, Fazer);
        return a;
    };
    acao("Abrir cadastro do produto", [this] {
        if (!FLista.Itens().IsEmpty())
            TfrmCadProdutos::Exibir(FLista.Itens().FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    });
    QAction* copiar = acao("Copiar valor para todos os registros", [this] { CopiarParaTodos(); });
    QAction* desfazer = acao("Desfazer todas as alterações", [this] { FLista.DesfazerTudo(); });
    desfazer->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    acao("Desfazer alterações dos registros selecionados", [this] { DesfazerSelecionados(); });
    acao("Atualizar os novos preços de venda que estão menores com os preços atuais", [this] {
        TCursorGuard cursor;
        FLista.AtualizarPrecosMenores();
    });
    dbgItems->setContextMenuPolicy(Qt::CustomContextMenu);
    Ligar(dbgItems, &QWidget::customContextMenuRequested, this, [this, copiar](const QPoint& P) {
        TColumn* coluna = dbgItems->SelectedField();
        copiar->setEnabled(FMarcando && coluna && !coluna->ReadOnly());
        pmItens->popup(dbgItems->viewport()->mapToGlobal(P));
    });
    l->addWidget(dbgItems);
}

TDBEdit* TfrmDlgMarcacaoPrecoNF::Caixa(QWidget* Pai, const char* Campo, bool SoLeitura) {
    auto* e = new TDBEdit(Pai, QStringLiteral("edt") + QString::fromLatin1(Campo));
    e->SetDataSource(&dsItems);
    e->SetDataField(QString::fromLatin1(Campo));
    e->SetReadOnly(SoLeitura);
    e->setMaximumWidth(110);
    return e;
}

QWidget* TfrmDlgMarcacaoPrecoNF::CriarFormulario(QWidget* Pai) {
    auto* painel = new QWidget(Pai);
    painel->setObjectName(QStringLiteral("pnlFormulario"));
    auto* l = new QVBoxLayout(painel);

    auto* ident = new QGridLayout;
    l->addLayout(ident);
    int c = 0;
    for (const auto& [rotulo, campo] : {std::pair{"Código", "ACODPRODUTO"},
                                        {"Referência", "AREFERENCIA"},
                                        {"Cód. Barras", "ACODBARRAS"},
                                        {"Qtde", "NQTDE"},
                                        {"UN", "AUNIDADE"},
                                        {"#", "ORDEM"}}) {
        ident->addWidget(Rotulo(painel, QString::fromUtf8(rotulo)), 0, c++);
        ident->addWidget(Caixa(painel, campo, true), 0, c++);
    }
    ident->addWidget(Rotulo(painel, QString::fromUtf8("Descrição")), 1, 0);
    TDBEdit* descricao = Caixa(painel, "DESCR_SERVICO", true);
    descricao->setMaximumWidth(QWIDGETSIZE_MAX);
    ident->addWidget(descricao, 1, 1, 1, 9);
    auto* btnEstatistica = new TztButton(painel, QStringLiteral("btnEstatistica"));
    btnEstatistica->SetCaption(QString::fromUtf8("Estatísticas"));
    ident->addWidget(btnEstatistica, 1, 10, 1, 2);
    Ligar(btnEstatistica, &QPushButton::clicked, this, [this] {
        if (!FLista.Itens().IsEmpty())
            TfrmDlgEstatisticaProduto::Exibir(FLista.Itens().FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
    });
    auto* navegar = new QHBoxLayout;
    l->addLayout(navegar);
    const std::pair<const char*, const char*> botoes[] = {{"Primeiro", "Pressione F5 para acessar o primeiro registro"},
                                                          {"Anterior", "Pressione F6 para acessar o registro anterior"},
                                                          {"Próximo", "Pressione F7 para acessar o próximo registro"},
                                                          {"Último", "Pressione F8 para acessar o último registro"}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new TztButton(painel, QStringLiteral("dbnItens%1").arg(i));
        b->SetCaption(QString::fromUtf8(botoes[i].first));
        b->setToolTip(QString::fromUtf8(botoes[i].second));
        navegar->addWidget(b);
        Ligar(b, &QPushButton::clicked, this, [this, i] {
            TClientDataSet& d = FLista.Itens();
            const int passo = (QApplication::keyboardModifiers() & Qt::ControlModifier) ? 5 : 1;
            switch (i) {
                case 0:
                    d.First();
                    break;
                case 1:
                    d.MoveBy(-passo);
                    break;
                case 2:
                    d.MoveBy(passo);
                    break;
                default:
                    d.Last();
                    break;
            }
        });
    }
    navegar->addStretch(1);

    auto* grupos = new QHBoxLayout;
    l->addLayout(grupos, 1);
    auto* gbCusto = new QGroupBox(QString::fromUtf8("Calculo do Preço de Custo"), painel);
    grupos->addWidget(gbCusto);
    auto* gc = new QGridLayout(gbCusto);
    gc->addWidget(new QLabel(QStringLiteral("%"), gbCusto), 0, 1);
    gc->addWidget(new QLabel(QStringLiteral("Na NF"), gbCusto), 0, 2);
    gc->addWidget(new QLabel(QStringLiteral("Na base"), gbCusto), 0, 4);
    gc->addWidget(Rotulo(gbCusto, QString::fromUtf8("Pr. Compra Líq.")), 1, 0);
    gc->addWidget(Caixa(gbCusto, "NPRECOCOMPRA", true), 1, 2);
    edtBase = Caixa(gbCusto, "BASE_CALCULO_PRECO", false);
    gc->addWidget(edtBase, 1, 4);
    auto* btnBase = new TztButton(gbCusto, QStringLiteral("btnBase"));
    btnBase->SetCaption(QStringLiteral("="));
    btnBase->setToolTip(QString::fromUtf8("Atualiza o preço base de cálculo pelo novo preço de custo"));
    btnBase->setMaximumWidth(28);
    gc->addWidget(btnBase, 1, 5);
    Ligar(btnBase, &QPushButton::clicked, this, [this] { FLista.BasePeloPrecoCompra(); });
    int linha = 2;
    for (const TLinhaCusto& lc : LinhasCusto) {
        QLabel* r = Rotulo(gbCusto, QString::fromUtf8(lc.Rotulo));
        r->setToolTip(QString::fromUtf8(lc.Dica));
        gc->addWidget(r, linha, 0);
        gc->addWidget(Caixa(gbCusto, lc.Perc, true), linha, 1);
        gc->addWidget(Caixa(gbCusto, lc.Valor, true), linha, 2);
        auto* sinal = new QLabel(QStringLiteral("(+)"), gbCusto);
        sinal->setObjectName(QStringLiteral("lblSinal_") + QString::fromLatin1(lc.Valor));
        if (QLatin1String(lc.Perc) == QLatin1String("PERC_IPI")) lblSinalIPI = sinal;
        if (QLatin1String(lc.Perc) == QLatin1String("PERC_ICMS_COMPRA")) lblSinalICMS = sinal;
        gc->addWidget(sinal, linha, 3);
        auto* base = new QLabel(gbCusto);
        base->setObjectName(QStringLiteral("lblBase_") + QString::fromLatin1(lc.Valor));
        base->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        base->setFrameShape(QFrame::StyledPanel);
        FBase << base;
        gc->addWidget(base, linha++, 4);
    }
    gc->addWidget(Rotulo(gbCusto, QStringLiteral("Pr. Custo")), linha, 0);
    gc->addWidget(Caixa(gbCusto, "NPRECOCUSTO", true), linha, 2);
    gc->addWidget(new QLabel(QStringLiteral("(=)"), gbCusto), linha, 3);
    gc->addWidget(Caixa(gbCusto, "NPRECOSUGERIDO", true), linha++, 4);
    gc->addWidget(Rotulo(gbCusto, QString::fromUtf8("Custo Médio")), linha, 0);
    gc->addWidget(Caixa(gbCusto, "NPRECOCUSTO_MED", true), linha++, 2);
    gc->setRowStretch(linha, 1);

    auto* gbVenda = new QGroupBox(QString::fromUtf8("Calculo do Preço de Venda"), painel);
    grupos->addWidget(gbVenda, 1);
    auto* gv = new QGridLayout(gbVenda);
    linha = 0;
    for (const auto& [rotulo, campo] : {std::pair{"ICMS Venda*", "PERC_ICMS_VENDA"},
                                        {"PIS", "PERC_PIS"},
                                        {"COFINS", "PERC_COFINS"},
                                        {"IRPJ", "PERC_IRPJ"},
                                        {"Contrib. Social", "PERC_CONTR_SOCIAL"},
                                        {"Despesas Fixas", "PERC_CUSTO_FIXO"},
                                        {"Perdas/Outros", "PERC_PERDAS_OUTROS"},
                                        {"Comissão", "PERC_COMISSAO"},
                                        {"Desconto", "PERC_DESC"}}) {
        QLabel* r = Rotulo(gbVenda, QString::fromUtf8(rotulo));
        if (linha == 0)
            r->setToolTip(
                QString::fromUtf8("Se houver um fator de redução será aplicado no cálculo do preço de venda"));
        gv->addWidget(r, linha, 0);
        gv->addWidget(Caixa(gbVenda, campo, true), linha++, 1);
    }
    auto* btnAtualizar = new TztButton(gbVenda, QStringLiteral("btnAtualizar"));
    btnAtualizar->SetCaption(QStringLiteral("Atualizar"));
    gv->addWidget(btnAtualizar, linha, 1);
    Ligar(btnAtualizar, &QPushButton::clicked, this, [this] { FLista.AtualizarDoProduto(); });
    gv->setRowStretch(linha + 1, 1);

    gv->addWidget(new QLabel(QStringLiteral("Margem%"), gbVenda), 0, 3);
    gv->addWidget(new QLabel(QString::fromUtf8("Novo Preço"), gbVenda), 0, 4);
    gv->addWidget(new QLabel(QString::fromUtf8("Preço Atual"), gbVenda), 0, 6);
    struct TLinhaVenda {
        const char* Rotulo;
        const char* Margem;
        const char* Dica;
        const char* Novo;
        const char* Atual;
    };
    const TLinhaVenda linhasVenda[] = {
        {"Pr. Venda Varejo AV", "NLUCRO_VV", "Margem de lucro no Varejo à Vista", "NPRECOVENDALIQCALC",
         "NPRECOVENDALIQ"},
        {"Pr. Venda Varejo AP", nullptr, nullptr, "NPRECOVENDACALC", "NPRECOVENDA"},
        {"Pr. Venda A", "NLUCRO_A", "Margem de lucro do Preço A", "NPRECO_A_CALC", "NPRECO_A"},
        {"Pr. Venda B", "NLUCRO_B", "Margem de lucro do Preço B", "NPRECO_B_CALC", "NPRECO_B"},
        {"Pr. Venda Atacado AV", "NLUCRO_AV", "Margem de lucro no Atacado à Vista", "NPRECOATACADO_AV_CALC",
         "NPRECOATACADO_AV"},
        {"Pr. Venda Atacado AP", nullptr, nullptr, "NPRECOATACADO_AP_CALC", "NPRECOATACADO_AP"},
    };
    const QString legenda = QString::fromUtf8(
        "Legenda de cores:\r\n  Dourado =  Preço menor que o anterior, porém com margem positiva; \r\n"
        "  Vermelho = Margem negativa;\r\n  Azul = Preço maior que o anterior.\r\n");
    linha = 1;
    int preco = 0;
    for (const TLinhaVenda& lv : linhasVenda) {
        gv->addWidget(Rotulo(gbVenda, QString::fromUtf8(lv.Rotulo)), linha, 2);
        if (lv.Margem) {
            TDBEdit* m = Caixa(gbVenda, lv.Margem, false);
            m->setToolTip(QString::fromUtf8(lv.Dica));
            gv->addWidget(m, linha, 3);
        }
        TDBEdit* novo = Caixa(gbVenda, lv.Novo, false);
        novo->setToolTip(legenda);
        FNovosPrecos << novo;
        gv->addWidget(novo, linha, 4);
        auto* demo = new TztButton(gbVenda, QStringLiteral("btnDemo%1").arg(preco));
        demo->SetCaption(QStringLiteral("?"));
        demo->setMaximumWidth(28);
        gv->addWidget(demo, linha, 5);
        Ligar(demo, &QPushButton::clicked, this, [this, preco] {
            if (FLista.Itens().IsEmpty()) return;
            TfrmDlgShowInfo::Mostrar(TItensMarcacaoPreco::TituloDemonstracao(preco), FLista.Demonstracao(preco));
        });
        gv->addWidget(Caixa(gbVenda, lv.Atual, true), linha++, 6);
        ++preco;
    }
    return painel;
}

// ---- Loading ----------------------------------------------------------------------------------------------------

void TfrmDlgMarcacaoPrecoNF::Exibir() {
    auto* f = TForm::Create<TfrmDlgMarcacaoPrecoNF>();
    f->CarregarNotas(0);
    f->AbrirMarcacao(false);
    f->Show();
}

void TfrmDlgMarcacaoPrecoNF::ExibirNota(int NotaId) {
    auto* f = TForm::Create<TfrmDlgMarcacaoPrecoNF>();
    f->CarregarNotas(NotaId);
    f->AbrirMarcacao(false);
    f->Show();
}

int TfrmDlgMarcacaoPrecoNF::NotaAtual() {
    return cdsDados.IsEmpty() ? 0 : cdsDados.FieldByName(QStringLiteral("ID")).AsInteger();
}

void TfrmDlgMarcacaoPrecoNF::CarregarNotas(int NotaId) {
    {
        FCarregandoNotas = true;
        auto fim = qScopeGuard([this] { FCarregandoNotas = false; });
        cdsDados.SetFiltered(false);
        cdsDados.EmptyDataSet();
        TIBSQL q;
        q.SetDatabase(&Connection->GetDatabase());
        q.SetTransaction(&Connection->GetTransaction());
        q.SQL().SetText(SqlNotas(ExisteConhecimento(), NotaId > 0));
        if (NotaId > 0) q.ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
        q.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            cdsDados.Append();
            for (int i = 0; i < q.FieldCount(); ++i)
                if (TField* f = cdsDados.FindField(q.Fields()[i].Name().toUpper())) f->SetValue(q.Fields()[i].Value());
            cdsDados.Post();
        }
        q.Close();
        cdsDados.MergeChangeLog();
    }
    cdsDados.First();
    NotaMudou();
}

void TfrmDlgMarcacaoPrecoNF::NotaMudou() {
    if (FCarregandoNotas) return;
    const int nota = NotaAtual();
    const QString aviso = TItensMarcacaoPreco::ItensNaoCarregados(nota);
    if (!aviso.isEmpty()) MessageBox(aviso, QString::fromUtf8(Titulo), MB_OK | MB_ICONWARNING);
    FLista.CarregarItens(nota);
    LinhaMudou();
}

void TfrmDlgMarcacaoPrecoNF::LinhaMudou() {
    const bool vazio = FLista.Itens().IsEmpty();
    const bool importado = !vazio && FLista.Importado();
    if (lblSinalIPI) lblSinalIPI->setText(importado ? QStringLiteral("(-)") : QStringLiteral("(+)"));
    if (lblSinalICMS) lblSinalICMS->setText(importado ? QStringLiteral("(+)") : QStringLiteral("(-)"));
    if (!vazio) FLista.CalcularComponentesBase();
    for (int i = 0; i < FBase.size(); ++i)
        FBase[i]->setText(vazio ? QString()
                                : FormatFloat(QStringLiteral(",0.0000"), FLista.ComponentesBase()[size_t(i)]));
    if (vazio) return;
    const auto cores = FLista.CoresPrecos();
    for (int i = 0; i < FNovosPrecos.size(); ++i) {
        const QColor cor = CorTexto(cores[size_t(i)]);
        FNovosPrecos[i]->setStyleSheet(cor.isValid() ? QStringLiteral("color: %1").arg(cor.name()) : QString());
    }
    const QColor corBase = CorTexto(FLista.CorBase());
    edtBase->setStyleSheet(corBase.isValid() ? QStringLiteral("color: %1").arg(corBase.name()) : QString());
    dbgItems->viewport()->update();
}

// ---- Marking ----------------------------------------------------------------------------------------------------

void TfrmDlgMarcacaoPrecoNF::AbrirMarcacao(bool Marcando) {
    // Reloading the items on the filter's move is no edit of the marking.
    FMarcacaoAtiva = false;
    FNotaFiltro = NotaAtual();
    cdsDados.SetFiltered(Marcando);
    FMarcando = Marcando;
    btnSalvar->setEnabled(Marcando);
    btnCancelar->setEnabled(Marcando);
    pnlFormulario->setEnabled(Marcando);
    dbgItems->SetReadOnly(!Marcando);
    btnMarcar->setEnabled(!Marcando && !cdsDados.IsEmpty());
    btnFechar->setEnabled(!Marcando);
    dbgItems->setStyleSheet(Marcando ? QString()
                                     : QStringLiteral("QTableView { background-color: rgb(205, 205, 205); }"));
    FMarcacaoAtiva = Marcando;
    if (!Marcando) {
        SetCaption(QString::fromUtf8(Titulo));
        return;
    }
    const int nota = NotaAtual();
    const QString arquivo = TItensMarcacaoPreco::ArquivoRecuperacao(nota);
    if (!QFile::exists(arquivo)) return;
    const QString tituloRecuperacao = QString::fromUtf8("Recuperação automática de alterações");
    if (MessageBox(QString::fromUtf8("Foi encontrado um arquivo de recuperação das alterações realizadas nessa NF-e "
                                     "anteriomente. Deseja recuperá-las?"),
                   tituloRecuperacao, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (FLista.RecuperarBackup(nota)) {
        SetCaption(QString::fromUtf8("Marcação de Preços das NF de Compra (%1)")
                       .arg(QString::fromUtf8("*Alterações recuperadas automaticamente*")));
        LinhaMudou();
    } else {
        QFile::remove(arquivo);
        MessageBox(QStringLiteral("Erro ao tentar recuperar as alterações. O arquivo está corrompido e será deletado"),
                   tituloRecuperacao, MB_OK | MB_ICONERROR);
    }
}

void TfrmDlgMarcacaoPrecoNF::Cancelar() {
    if (MessageBox(QStringLiteral("Tem certeza que deseja cancelar?"), QString::fromUtf8("Cancelar Marcação de Preços"),
                   MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    FLista.Itens().Cancel();
    AbrirMarcacao(false);
    dbgNotas->setFocus();
}

void TfrmDlgMarcacaoPrecoNF::Salvar() {
    const QString titulo = QString::fromUtf8(TituloSalvar);
    const bool custo = chkAtualizarCusto->isChecked();
    if (custo && MessageBox(QString::fromUtf8(
                                "Atenção! Você marcou a opção \"Atualizar custo dos produtos\". Se você continuar, "
                                "os preços de custo dos produtos desta nota serão atualizados para os preços "
                                "calculados nesta tela. Confirma?"),
                            titulo, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    if (FLista.ExistePrecoMenor() &&
        MessageBox(QString::fromUtf8("Deseja gravar o preço dos produtos cujo preço de venda\rficou menor do que o "
                                     "preço de venda atual do produto?"),
                   titulo, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
        MessageBox(QString::fromUtf8("Visto que você não deseja reduzir o preço dos produtos,\ratualize os preços dos "
                                     "produtos em vermelho antes de proceder a gravação"),
                   titulo, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (MessageBox(QString::fromUtf8("Confirma as alterações de preço dos produtos?"), titulo,
                   MB_YESNOCANCEL | MB_ICONQUESTION) != IDYES) {
        AbrirMarcacao(false);
        CarregarNotas(0);
        return;
    }
    const int nota = NotaAtual();
    const int setor = cdsDados.FieldByName(QStringLiteral("SETOR_ID")).AsInteger();
    TfrmDlgStatus* status =
        MostrarStatus(QString::fromUtf8("Aguarde enquanto são calculados os preços dos produtos...\r"));
    try {
        auto fim = qScopeGuard([this, nota] {
            FMarcacaoAtiva = false;
            QFile::remove(TItensMarcacaoPreco::ArquivoRecuperacao(nota));
        });
        FLista.Gravar(nota, setor, custo);
    } catch (...) {
        FecharStatus(status);
        throw;
    }
    FecharStatus(status);
    if (MessageBox(QString::fromUtf8("Preços atualizados com sucesso. Deseja imprimir as etiquetas de preços?"), titulo,
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        ImprimirEtiquetas();
    AbrirMarcacao(false);
    CarregarNotas(0);
}

void TfrmDlgMarcacaoPrecoNF::ImprimirEtiquetas() {
    TFormPtr<TfrmDlgEscolheEtiquetas> etiquetas(TForm::Create<TfrmDlgEscolheEtiquetas>());
    TClientDataSet& itens = FLista.Itens();
    const TBookmark marca = itens.GetBookmark();
    for (itens.First(); !itens.Eof(); itens.Next())
        etiquetas->AdicionarPorCodigo(
            itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(),
            int(itens.FieldByName(QStringLiteral("NQTDE")).AsFloat()),
            QVariant::fromValue(itens.FieldByName(QStringLiteral("NPRECOVENDACALC")).AsCurrency()));
    itens.GotoBookmark(marca);
    etiquetas->ShowModal();
}

void TfrmDlgMarcacaoPrecoNF::CopiarParaTodos() {
    TColumn* coluna = dbgItems->SelectedField();
    if (!coluna || coluna->ReadOnly()) return;
    TCursorGuard cursor;
    TClientDataSet& itens = FLista.Itens();
    if (itens.State() == dsEdit) itens.Post();
    const QString campo = coluna->FieldName();
    const QVariant valor = itens.FieldByName(campo).Value();
    const TBookmark marca = itens.GetBookmark();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        itens.Edit();
        itens.FieldByName(campo).SetValue(valor);
        itens.Post();
    }
    itens.GotoBookmark(marca);
}

void TfrmDlgMarcacaoPrecoNF::DesfazerSelecionados() {
    TClientDataSet& itens = FLista.Itens();
    TBookmarkList& selecionados = dbgItems->SelectedRows();
    for (int i = 0; i < selecionados.Count(); ++i) {
        itens.GotoBookmark(selecionados[i]);
        FLista.DesfazerLinha();
    }
}

// ---- Keys and closing -------------------------------------------------------------------------------------------

void TfrmDlgMarcacaoPrecoNF::FormKeyDown(Word& Key, TShiftState Shift) {
    TfrmDlgOkCancelHelpApp::FormKeyDown(Key, Shift);
    TClientDataSet& itens = FLista.Itens();
    // F6 and F7 as the navigator's hints name them: previous and next.
    switch (Key) {
        case VK_F5:
            itens.First();
            break;
        case VK_F6:
            itens.Prior();
            break;
        case VK_F7:
            itens.Next();
            break;
        case VK_F8:
            itens.Last();
            break;
        case VK_F12:
            if ((Shift & ssCtrl) && !itens.IsEmpty())
                TfrmDlgEstatisticaProduto::Exibir(itens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString());
            break;
        case 'Z':
            if ((Shift & ssCtrl) && (Shift & ssAlt) && FMarcando)
                FLista.DesfazerTudo();
            else if ((Shift & ssCtrl) && FMarcando && dbgItems->hasFocus())
                FLista.DesfazerLinha();
            else
                return;
            break;
        default:
            return;
    }
    Key = 0;
}

void TfrmDlgMarcacaoPrecoNF::FormCloseQuery(bool& CanClose) {
    CanClose = MessageBox(QStringLiteral("Tem certeza que deseja sair?"), QStringLiteral("Fechar"),
                          MB_YESNO | MB_ICONQUESTION) == IDYES;
}
