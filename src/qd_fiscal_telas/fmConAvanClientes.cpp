#include "fmConAvanClientes.h"

#include "dmConAvanClientesModel.h"
#include "uEtiquetasMalaDireta.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Guard.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <fmCadClientes.h>
#include <fmDlgConsultaSituacaoCliente.h>
#include <fmDlgPesquisaCidades.h>
#include <fmDlgPesquisaVendedor.h>
#include <frEndereco.h>
#include <frPeriodo.h>
#include <repMalaDireta.h>
#include <uAppCore.h>
#include <uImpressoraRaw.h>
#include <uTelasCompras.h>
#include <ztButton.h>
#include <ztCtrls.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

namespace fmConAvanClientes_impl {

QString TxConCli(const char* Texto) { return QString::fromUtf8(Texto); }

const char* const UFs[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// A choice list of the filters: the texts shown and the code each one compares.
struct TEscolha {
    const char* Texto;
    const char* Codigo;
};
const TEscolha TiposCadastro[] = {{"Normal", "N"}, {"Convênio", "C"}, {"Cheque", "Q"}};
const TEscolha TiposPessoa[] = {{"Física", "F"}, {"Jurídica", "J"}};
const TEscolha CRTs[] = {{"1 - Simples Nacional", "1"},
                         {"2 - Simples Nacional - excesso de sublimite de receita bruta", "2"},
                         {"3 - Regime Normal", "3"}};
const TEscolha SimNao[] = {{"Sim", "T"}, {"Não", "F"}};
// The registry stores a non-contributor as "9", which the result shows as "Não Contribuinte".
const TEscolha IndicadoresIE[] = {{"Contribuinte ICMS", "1"}, {"Contribuinte ISENTO", "2"}, {"Não Contribuinte", "9"}};
const TEscolha TabelasPrecos[] = {{"Preço A", "A"}, {"Preço B", "B"}, {"Preço de Varejo", "C"}};

template <size_t N>
QComboBox* Escolhas(QWidget* Pai, const char* Nome, const TEscolha (&Itens)[N]) {
    auto* c = new QComboBox(Pai);
    c->setObjectName(QLatin1String(Nome));
    for (const TEscolha& e : Itens) c->addItem(TxConCli(e.Texto), QLatin1String(e.Codigo));
    return c;
}

// The chosen code while the box is ticked, else "" (no filter).
QString Codigo(const QCheckBox* Caixa, const QComboBox* Combo) {
    return Caixa->isChecked() && Combo->currentIndex() >= 0 ? Combo->currentData().toString() : QString();
}

TDateTime Data(const QVariant& V) { return V.isNull() || !V.isValid() ? TDateTime(0) : VarToDateTime(V); }

}  // namespace fmConAvanClientes_impl

using namespace fmConAvanClientes_impl;

TfrmConAvanClientes::TServicos& TfrmConAvanClientes::Servicos() {
    static TServicos servicos{
        [](int& Tipo) { return TfrmDlgTipoEnder::Executar(Tipo); },
        [](int& Quantidade) {
            bool ok = false;
            Quantidade = QInputDialog::getInt(nullptr, QStringLiteral("Impressao de Etiquetas"),
                                              QStringLiteral("Quantas Etiquetas?"), 1, 1, 9999, 1, &ok);
            return ok;
        },
        [](TqrMalaDireta& Cartas) { Cartas.Visualizar(); },
        [](int Cliente) { TfrmCadClientes::Exibir(Cliente); },
        [](int Cliente) { TfrmDlgConsultaSituacaoCliente::Executar(Cliente); },
    };
    return servicos;
}

TfrmConAvanClientes::TfrmConAvanClientes(QWidget* Owner) : TfrmCustomConAvan(Owner) {
    setObjectName(QStringLiteral("frmConAvanClientes"));
    SetCaption(TxConCli("Consulta Avançada de Clientes"));
    SetClientSize(1000, 600);
    lblNomeConsulta->setText(TxConCli("Consulta Avançada de Clientes"));
    FModel = new TConAvanClientesModel(this);
    CriarFiltros();
    CriarResultados();
    CriarAcoes();
}

TfrmConAvanClientes::~TfrmConAvanClientes() { DSDados.SetDataSet(nullptr); }

void TfrmConAvanClientes::CriarFiltros() {
    QWidget* pai = pnlFiltros;
    auto* grade = new QGridLayout(pai);
    grade->setContentsMargins(0, 8, 0, 0);
    int linhaAtual = 0;
    const auto caixa = [pai](const char* Nome, const char* Texto) {
        auto* c = new QCheckBox(TxConCli(Texto), pai);
        c->setObjectName(QLatin1String(Nome));
        return c;
    };
    const auto linha = [&](QWidget* Rotulo, std::initializer_list<QWidget*> Widgets) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : Widgets) l->addWidget(w);
        l->addStretch();
        grade->addWidget(Rotulo, linhaAtual, 0);
        grade->addLayout(l, linhaAtual++, 1);
    };
    const auto operadores = [pai](const char* Nome) {
        auto* c = new QComboBox(pai);
        c->setObjectName(QLatin1String(Nome));
        c->addItems({QStringLiteral("="), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral(">="),
                     QStringLiteral("<="), QStringLiteral("<>"), QStringLiteral("Entre")});
        return c;
    };
    const auto texto = [pai](const char* Nome, int Largura) {
        auto* e = new TztEdit(pai, QLatin1String(Nome));
        e->setMinimumWidth(Largura);
        return e;
    };

    cboCampo = new QComboBox(pai);
    cboCampo->setObjectName(QStringLiteral("cboCampo"));
    cboCampo->addItems({TxConCli("Código"), TxConCli("Nome"), TxConCli("Nome Fantasia"), TxConCli("CPF"), TxConCli("CNPJ"), TxConCli("Telefone"),
                        TxConCli("Cidade"), TxConCli("Endereço")});
    cboCampo->setCurrentIndex(TConAvanClientesModel::cbNome);
    edtProcura = texto("edtProcura", 360);
    edtProcura->SetMaxLength(60);
    Ligar(edtProcura, &QLineEdit::textEdited, this, [this](const QString& T) {
        const int cursor = edtProcura->cursorPosition();
        edtProcura->setText(T.toUpper());
        edtProcura->setCursorPosition(cursor);
    });
    linha(new QLabel(TxConCli("Pesquisar por"), pai), {cboCampo, edtProcura});

    chkDtCadastro = caixa("chkDtCadastro", "Data do Cadastro");
    cboDtCadastroOp = operadores("cboDtCadastroOp");
    fmePeriodoDtCad = new TfmePeriodo(pai);
    fmePeriodoDtCad->setObjectName(QStringLiteral("fmePeriodoDtCad"));
    linha(chkDtCadastro, {cboDtCadastroOp, fmePeriodoDtCad});

    chkVrUltCompra = caixa("chkVrUltCompra", "Vr Ult. Compra");
    cboValorOp = operadores("cboValorOp");
    edtValor = texto("edtValor", 100);
    edtValor->SetEditStyle(esCurrency);
    auto* e = new QLabel(QStringLiteral("E"), pai);
    e->setObjectName(QStringLiteral("lblE"));
    lblE = e;
    edtValorFin = texto("edtValorFin", 100);
    edtValorFin->SetEditStyle(esCurrency);
    for (TztEdit* v : {edtValor, edtValorFin}) v->setMaximumWidth(120);
    linha(chkVrUltCompra, {cboValorOp, edtValor, lblE, edtValorFin});

    chkDtUltCompra = caixa("chkDtUltCompra", "Data da Ult. Compra");
    cboDataOp = operadores("cboDataOp");
    fmePeriodoDtUltCpr = new TfmePeriodo(pai);
    fmePeriodoDtUltCpr->setObjectName(QStringLiteral("fmePeriodoDtUltCpr"));
    linha(chkDtUltCompra, {cboDataOp, fmePeriodoDtUltCpr});

    chkVendedor = caixa("chkVendedor", "Vendedor");
    edtCodVendedor = CaixaCodigo(pai, "edtCodVendedor", 3);
    spdVendedor = BotaoPesquisa(pai, "spdVendedor");
    edtNomeVendedor = CaixaNome(pai, "edtNomeVendedor");
    spdNomeVendedor = BotaoPesquisa(pai, "spdNomeVendedor");
    linha(chkVendedor, {edtCodVendedor, spdVendedor, edtNomeVendedor, spdNomeVendedor});
    chkCorretor = caixa("chkCorretor", "Corretor");
    edtCodCorretor = CaixaCodigo(pai, "edtCodCorretor", 3);
    spdCorretor = BotaoPesquisa(pai, "spdCorretor");
    edtNomeCorretor = CaixaNome(pai, "edtNomeCorretor");
    linha(chkCorretor, {edtCodCorretor, spdCorretor, edtNomeCorretor});

    chkBairro = caixa("chkBairro", "Bairro");
    edtBairro = texto("edtBairro", 240);
    spdBairro = BotaoPesquisa(pai, "spdBairro");
    chkCidade = caixa("chkCidade", "Cidade");
    edtCidade = texto("edtCidade", 240);
    spdCidade = BotaoPesquisa(pai, "spdCidade");
    chkUF = caixa("chkUF", "UF");
    cboUF = new QComboBox(pai);
    cboUF->setObjectName(QStringLiteral("cboUF"));
    for (const char* uf : fmConAvanClientes_impl::UFs) cboUF->addItem(QLatin1String(uf));
    linha(chkBairro, {edtBairro, spdBairro, chkCidade, edtCidade, spdCidade, chkUF, cboUF});

    chkTipoCadastro = caixa("chkTipoCadastro", "Tipo Cadastro");
    cboTipoCadastro = Escolhas(pai, "cboTipoCadastro", TiposCadastro);
    chkTipo = caixa("chkTipo", "Tipo");
    cboTipo = Escolhas(pai, "cboTipo", TiposPessoa);
    chkBloqueado = caixa("chkBloqueado", "Bloqueado");
    cboBloqueado = Escolhas(pai, "cboBloqueado", SimNao);
    chkInativos = caixa("chkInativos", "Inativos");
    linha(chkTipoCadastro, {cboTipoCadastro, chkTipo, cboTipo, chkBloqueado, cboBloqueado, chkInativos});

    chkCRT = caixa("chkCRT", "CRT");
    cboCRT = Escolhas(pai, "cboCRT", CRTs);
    linha(chkCRT, {cboCRT});
    chkIndIE = caixa("chkIndIE", "Indicador IE");
    cboIndIE = Escolhas(pai, "cboIndIE", IndicadoresIE);
    chkContribIPI = caixa("chkContribIPI", "Contribuinte IPI");
    cboContribIPI = Escolhas(pai, "cboContribIPI", SimNao);
    linha(chkIndIE, {cboIndIE, chkContribIPI, cboContribIPI});

    chkAniversario = caixa("chkAniversario", "Aniversário");
    cboMes = new QComboBox(pai);
    cboMes->setObjectName(QStringLiteral("cboMes"));
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    for (int mes = 1; mes <= 12; ++mes) {
        const QString nome = brasil.monthName(mes);
        cboMes->addItem(nome.left(1).toUpper() + nome.mid(1));
    }
    edtDia = CaixaCodigo(pai, "edtDia", 2);
    linha(chkAniversario, {cboMes, new QLabel(TxConCli("Dia"), pai), edtDia});

    chkTabelaPrecos = caixa("chkTabelaPrecos", "Tabela de Preços");
    cboTabelaPrecos = Escolhas(pai, "cboTabelaPrecos", TabelasPrecos);
    cboTabelaPrecos->setCurrentIndex(-1);
    chkContaBloqueada = caixa("chkContaBloqueada", "Conta Bloqueada");
    edtMotivo = texto("edtMotivo", 240);
    linha(chkTabelaPrecos, {cboTabelaPrecos, chkContaBloqueada, new QLabel(TxConCli("Motivo"), pai), edtMotivo});
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(linhaAtual, 1);

    for (QComboBox* c : {cboDtCadastroOp, cboValorOp, cboDataOp})
        Ligar(c, &QComboBox::currentIndexChanged, this, [this](int) { OperadorAlterado(); });
    Ligar(chkVrUltCompra, &QCheckBox::toggled, this, [this](bool) { OperadorAlterado(); });
    Ligar(edtCodVendedor, &TztCustomEdit::Exit, this,
          [this] { ConsultarVendedor(edtCodVendedor, edtNomeVendedor, TxConCli("Vendedor não cadastrado")); });
    Ligar(edtCodCorretor, &TztCustomEdit::Exit, this,
          [this] { ConsultarVendedor(edtCodCorretor, edtNomeCorretor, TxConCli("Corretor não cadastrado")); });
    Ligar(spdVendedor, &QToolButton::clicked, this, [this] { PesquisarVendedor(); });
    Ligar(spdNomeVendedor, &QToolButton::clicked, this, [this] { PesquisarVendedor(); });
    Ligar(spdCorretor, &QToolButton::clicked, this, [this] { PesquisarCorretor(); });
    Ligar(spdBairro, &QToolButton::clicked, this, [this] { PesquisarBairro(); });
    Ligar(spdCidade, &QToolButton::clicked, this, [this] { PesquisarCidade(); });
}

void TfrmConAvanClientes::OperadorAlterado() {
    const bool entreCad = cboDtCadastroOp->currentIndex() == TConAvanClientesModel::opEntre;
    const bool entreCpa = cboDataOp->currentIndex() == TConAvanClientesModel::opEntre;
    for (auto [frame, entre] : {std::pair{fmePeriodoDtCad, entreCad}, std::pair{fmePeriodoDtUltCpr, entreCpa}}) {
        for (const char* nome : {"edtDataFin", "btnDlgGetData2"})
            if (auto* w = frame->findChild<QWidget*>(QLatin1String(nome))) w->setVisible(entre);
    }
    const bool valor = chkVrUltCompra->isChecked();
    const bool entreValor = valor && cboValorOp->currentIndex() == TConAvanClientesModel::opEntre;
    edtValor->setVisible(valor);
    lblE->setVisible(entreValor);
    edtValorFin->setVisible(entreValor);
}

void TfrmConAvanClientes::CriarResultados() {
    dbgResultados->SetOptions(dgTitles | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                              dgAlwaysShowSelection | dgMultiSelect);
    dbgResultados->SetReadOnly(true);
    DefinirColunas(*dbgResultados, {{"CODIGO", "Código", 60},
                                    {"NOME", "Nome / Razão Social", 240},
                                    {"APELIDO", "Apelido / Nome Fantasia", 180},
                                    {"DATA_NASC", "Data de Nascimento", 125},
                                    {"DATA_CAD", "Data de Cadastro", 100},
                                    {"DATA_ULT_CPA", "Data Últ. Compra", 100},
                                    {"VR_ULT_CPA", "Vr. Últ. Compra", 95},
                                    {"TIPO_PESSOA", "Tipo de Pessoa", 90},
                                    {"DESC_SEXO", "Sexo", 90},
                                    {"CPF_CNPJ", "Cpf / Cnpj", 130},
                                    {"DESC_IND_IE", "Ind. IE", 120},
                                    {"IE_RG", "IE / RG", 100},
                                    {"CONTRIBUINTE_IPI", "Contribuinte IPI", 95},
                                    {"REG_TRIB", "Regime Trib.", 110},
                                    {"BLOQUEADO", "Bloqueado", 70},
                                    {"CEP", "Cep", 75},
                                    {"ENDERECO", "Endereço", 200},
                                    {"NUMERO", "Número", 55},
                                    {"BAIRRO", "Bairro", 120},
                                    {"CIDADE", "Cidade", 120},
                                    {"COD_MUNICIPIO", "Cód. Município", 90},
                                    {"UF", "UF", 30},
                                    {"FONE", "Fone", 100},
                                    {"CELULAR", "Celular", 100},
                                    {"WHATSAPP", "Whatsapp", 100},
                                    {"EMAIL", "E-Mail", 160},
                                    {"EMAIL_NFE", "E-Mail NF-e", 160},
                                    {"COD_VENDEDOR", "Código", 50},
                                    {"NOME_VENDEDOR", "Nome", 140},
                                    {"COD_CORRETOR", "Código", 50},
                                    {"NOME_CORRETOR", "Nome", 140},
                                    {"DESC_TABELA_PRECOS", "Tabela de Preços", 105},
                                    {"DESC_CONTA_BLOQUEADA", "Bloqueada", 70},
                                    {"MOTIVO_BLOQUEIO_CONTA", "Motivo Bloqueio", 160},
                                    {"DESC_INATIVO", "Inativo", 55},
                                    {"TIPO_CADASTRO", "Tipo de cadastro", 120},
                                    {"OBSERVACOES", "Observações", 240}});
    TColumns& colunas = dbgResultados->Columns();
    const QString identificacao = QString::fromUtf8("Indentificação"), fiscal = QStringLiteral("Fiscal");
    AgruparColunas(colunas, identificacao, {"CODIGO", "NOME", "APELIDO", "DATA_NASC", "DATA_CAD", "DESC_SEXO"});
    AgruparColunas(colunas, QStringLiteral("Estatistica"), {"DATA_ULT_CPA", "VR_ULT_CPA"});
    AgruparColunas(colunas, fiscal, {"TIPO_PESSOA", "CPF_CNPJ", "DESC_IND_IE", "IE_RG", "CONTRIBUINTE_IPI", "REG_TRIB"});
    AgruparColunas(colunas, QString::fromUtf8("Endereço"),
                   {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "COD_MUNICIPIO", "UF"});
    AgruparColunas(colunas, QStringLiteral("Contato"), {"FONE", "CELULAR", "WHATSAPP", "EMAIL", "EMAIL_NFE"});
    AgruparColunas(colunas, QStringLiteral("Vendedor"), {"COD_VENDEDOR", "NOME_VENDEDOR"});
    AgruparColunas(colunas, QStringLiteral("Corretor"), {"COD_CORRETOR", "NOME_CORRETOR"});
    AgruparColunas(colunas, QStringLiteral("Conta"), {"DESC_CONTA_BLOQUEADA", "MOTIVO_BLOQUEIO_CONTA"});
    // An account the customer may not use stands out in pale pink.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        TDataSet& d = Model().GetDados();
        if (d.Active() && d.FieldByName(QStringLiteral("conta_bloqueada")).AsString() == u'T')
            Estilo.Background = QColor(0xFF, 0xC6, 0xC6);
    };
}

void TfrmConAvanClientes::CriarAcoes() {
    const auto nova = [this](const char* Nome, const char* Texto) {
        auto* a = new TAction(&ActionList1, QLatin1String(Nome));
        a->SetCaption(TxConCli(Texto));
        return a;
    };
    actAbrirCadastro = nova("actAbrirCadastro", "Abrir cadastro...");
    actInformacoesCliente = nova("actInformacoesCliente", "Informações do Cliente");
    actImprimirEtiquetas = nova("actImprimirEtiquetas", "Imprimir etiquetas mala direta...");
    const auto comLinhas = [this](TAction& A) {
        const TDataSet& d = Model().GetDados();
        A.SetEnabled(d.Active() && !d.IsEmpty());
    };
    actAbrirCadastro->OnUpdate = comLinhas;
    actInformacoesCliente->OnUpdate = comLinhas;
    const auto codigo = [this] { return Model().GetDados().FieldByName(QStringLiteral("codigo")).AsInteger(); };
    actAbrirCadastro->OnExecute = [=](TAction&) { Servicos().AbrirCadastro(codigo()); };
    actInformacoesCliente->OnExecute = [=](TAction&) { Servicos().InformacoesCliente(codigo()); };
    actImprimirEtiquetas->OnExecute = [this](TAction&) { actImprimirEtiquetasExecute(); };

    QAction* antes = popGrid->actions().value(0);
    for (TAction* a : {actAbrirCadastro, actInformacoesCliente, actImprimirEtiquetas}) popGrid->insertAction(antes, a);
    auto* mala = new QMenu(TxConCli("Carta de mala direta"), popGrid);
    mala->setObjectName(QStringLiteral("mnuMalaDireta"));
    const char* const niveis[] = {"Nível 1", "Nível 2", "Nível 3", "Nivel 4"};
    for (int i = 0; i < 4; ++i) {
        mnuMalaDiretaNivel[i] = mala->addAction(TxConCli(niveis[i]));
        mnuMalaDiretaNivel[i]->setObjectName(QStringLiteral("mnuMalaDiretaNivel%1").arg(i + 1));
        Ligar(mnuMalaDiretaNivel[i], &QAction::triggered, this, [this, i] { CartaMalaDireta(i + 1); });
    }
    popGrid->insertMenu(antes, mala);
    popGrid->insertSeparator(antes);
    popGrid->setDefaultAction(actAbrirCadastro);
    Ligar(dbgResultados, &QAbstractItemView::doubleClicked, this, [this] {
        ActionList1.UpdateActions();
        if (actAbrirCadastro->isEnabled()) actAbrirCadastro->Execute();
    });
    // Exporting the customers needs a right of its own.
    disconnect(mnuExportar, &QAction::triggered, nullptr, nullptr);
    Ligar(mnuExportar, &QAction::triggered, this, [this] {
        ExigirDireitoCompras("EXPCLIENTES");
        mnuExportarClick();
    });
}

void TfrmConAvanClientes::FormCreate() {
    TfrmCustomConAvan::FormCreate();
    DSDados.SetDataSet(&Model().GetDados());
    for (TztEdit* e : {edtCodVendedor, edtCodCorretor, edtDia}) e->SetAsInteger(0);
    cboMes->setCurrentIndex(0);
    const int uf = cboUF->findText(Config ? Config->GetUF().trimmed() : QString());
    cboUF->setCurrentIndex(qMax(0, uf));
    OperadorAlterado();
}

void TfrmConAvanClientes::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_F3 && Shift == TShiftState()) {
        QWidget* foco = focusWidget();
        for (auto [edit, botao] : {std::pair{edtCodVendedor, spdVendedor}, std::pair{edtCodCorretor, spdCorretor},
                                   std::pair{edtBairro, spdBairro}, std::pair{edtCidade, spdCidade}})
            if (foco == edit) {
                Key = 0;
                botao->click();
                return;
            }
    }
    TfrmCustomConAvan::FormKeyDown(Key, Shift);
}

void TfrmConAvanClientes::ConsultarVendedor(TztEdit* Codigo, TztEdit* Nome, const QString& NaoCadastrado) {
    if (Codigo->Text().trimmed().isEmpty()) {
        Nome->clear();
        return;
    }
    const QString nome = TConAvanClientesModel::NomeVendedor(int(Codigo->AsInteger()));
    Nome->setText(nome.isEmpty() ? NaoCadastrado : nome);
}

void TfrmConAvanClientes::PesquisarVendedor() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvVendedores)) return;
    edtCodVendedor->SetAsInteger(codigo);
    edtNomeVendedor->setText(nome);
}

void TfrmConAvanClientes::PesquisarCorretor() {
    int codigo = 0;
    QString nome;
    if (!TfrmDlgPesquisaVendedor::PesquisarCodigoNome(codigo, nome, TfrmDlgPesquisaVendedor::fvCorretores)) return;
    edtCodCorretor->SetAsInteger(codigo);
    edtNomeCorretor->setText(nome);
}

void TfrmConAvanClientes::PesquisarBairro() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaBairro::Pesquisar(dados) && dados) edtBairro->setText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanClientes::PesquisarCidade() {
    IBundlePtr dados;
    if (TfrmDlgPesquisaCidades::Pesquisar(dados) && dados)
        edtCidade->setText(dados->GetString(QStringLiteral("nome")));
}

void TfrmConAvanClientes::TransferirFiltros() {
    TConAvanClientesModel& m = Model();
    m.Limpar();
    TConAvanClientesModel::TFiltros& f = m.Filtros;
    f.CampoBusca = cboCampo->currentIndex();
    f.TextoBusca = edtProcura->Text();
    f.FiltrarDtCadastro = chkDtCadastro->isChecked();
    f.OperadorDtCadastro = cboDtCadastroOp->currentIndex();
    f.DtCadastroIni = Data(fmePeriodoDtCad->GetDataInicial());
    f.DtCadastroFin = Data(fmePeriodoDtCad->GetDataFinal());
    f.FiltrarVrUltCompra = chkVrUltCompra->isChecked();
    f.OperadorVrUltCompra = cboValorOp->currentIndex();
    f.VrUltCompra = edtValor->AsCurrency();
    f.VrUltCompraFin = edtValorFin->AsCurrency();
    f.FiltrarDtUltCompra = chkDtUltCompra->isChecked();
    f.OperadorDtUltCompra = cboDataOp->currentIndex();
    f.DtUltCompraIni = Data(fmePeriodoDtUltCpr->GetDataInicial());
    f.DtUltCompraFin = Data(fmePeriodoDtUltCpr->GetDataFinal());
    if (chkVendedor->isChecked()) f.Vendedor = int(edtCodVendedor->AsInteger());
    if (chkCorretor->isChecked()) f.Corretor = int(edtCodCorretor->AsInteger());
    if (chkBairro->isChecked()) f.Bairro = edtBairro->Text().trimmed();
    if (chkCidade->isChecked()) f.Cidade = edtCidade->Text().trimmed();
    if (chkUF->isChecked()) f.UF = cboUF->currentText();
    f.TipoCadastro = Codigo(chkTipoCadastro, cboTipoCadastro);
    f.TipoPessoa = Codigo(chkTipo, cboTipo);
    f.CRT = Codigo(chkCRT, cboCRT);
    f.ContribuinteIPI = Codigo(chkContribIPI, cboContribIPI);
    f.IndicadorIE = Codigo(chkIndIE, cboIndIE);
    if (chkAniversario->isChecked()) {
        f.MesAniversario = cboMes->currentIndex() + 1;
        f.DiaAniversario = int(edtDia->AsInteger());
    }
    f.Bloqueado = Codigo(chkBloqueado, cboBloqueado);
    f.SoInativos = chkInativos->isChecked();
    f.TabelaPrecos = Codigo(chkTabelaPrecos, cboTabelaPrecos);
    f.ContaBloqueada = chkContaBloqueada->isChecked();
    if (f.ContaBloqueada) f.MotivoBloqueio = edtMotivo->Text().trimmed();
}

int TfrmConAvanClientes::QtdRegistros(TDataSet&) { return Model().Qtde(); }

void TfrmConAvanClientes::Pesquisar() {
    TransferirFiltros();
    Model().Pesquisar();
}

QList<int> TfrmConAvanClientes::ClientesSelecionados() {
    QList<int> clientes;
    TDataSet& d = Model().GetDados();
    if (!d.Active()) return clientes;
    TBookmarkList& selecao = dbgResultados->SelectedRows();
    const TBookmark atual = d.GetBookmark();
    for (int i = 0; i < selecao.Count(); ++i) {
        d.GotoBookmark(selecao[i]);
        clientes << d.FieldByName(QStringLiteral("codigo")).AsInteger();
    }
    d.GotoBookmark(atual);
    return clientes;
}

void TfrmConAvanClientes::actImprimirEtiquetasExecute() {
    int tipo = 1;
    if (!Servicos().EscolherEndereco(tipo)) return;
    const int impressora = TEtiquetasMalaDireta::ImpressoraRelatorios();
    TDataSet& d = Model().GetDados();
    TEtiquetasMalaDireta etiquetas;
    d.DisableControls();
    const auto fim = qScopeGuard([&] { d.EnableControls(); });
    TBookmarkList& selecao = dbgResultados->SelectedRows();
    if (selecao.Count() > 1) {
        const TBookmark atual = d.GetBookmark();
        for (int i = 0; i < selecao.Count(); ++i) {
            d.GotoBookmark(selecao[i]);
            etiquetas.Adicionar(TEtiquetasMalaDireta::CriarEtiqueta(tipo, d));
        }
        d.GotoBookmark(atual);
    } else if (d.Active() && !d.IsEmpty()) {
        int quantas = 1;
        if (Servicos().PerguntarEtiquetas(quantas))
            for (int i = 0; i < quantas; ++i) etiquetas.Adicionar(TEtiquetasMalaDireta::CriarEtiqueta(tipo, d));
    }
    etiquetas.Imprimir(impressora);
}

void TfrmConAvanClientes::CartaMalaDireta(int Nivel) {
    const QList<int> clientes = ClientesSelecionados();
    if (clientes.isEmpty()) {
        MessageBox(TxConCli("Selecione pelo menos um cliente!"), QStringLiteral("Aviso"), MB_OK | MB_ICONWARNING);
        return;
    }
    int tipo = 1;
    // The address is asked once the letters are known to be wanted.
    std::unique_ptr<TqrMalaDireta> cartas = CriarCartasMalaDireta(Nivel, clientes, 0);
    if (!cartas) return;
    cartas->TipoEndereco = Servicos().EscolherEndereco(tipo) ? tipo : 0;
    Servicos().VisualizarCartas(*cartas);
}
