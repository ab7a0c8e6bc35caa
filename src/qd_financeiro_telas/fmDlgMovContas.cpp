#include "fmDlgMovContas.h"

#include "uControlesContas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmCategorias.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmDesc_Padrao.h>
#include <dmFormasPgto.h>
#include <dmUsuarios.h>
#include <fmDlgAutorizacao.h>
#include <uAppCore.h>
#include <uAppCoreString.h>
#include <ztButton.h>
#include <ztCheckBox.h>
#include <ztDBCtrls.h>
#include <ztDialogs.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace fmDlgMovContas_impl {

const QString Mascara = QStringLiteral("##,###,##0.00");

TztEdit* NovaData(QWidget* Pai, const char* Nome, TDateTime Valor) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetEditStyle(esDateTime);
    e->setFixedWidth(100);
    e->SetAsDateTime(Valor);
    return e;
}

TztEdit* NovaDescricao(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetMaxLength(80);
    ManterMaiusculas(e);
    return e;
}

// The edit's date; "Data inválida" for a text that is none.
TDateTime LerData(TztEdit* Edit) {
    try {
        if (!Edit->IsEmpty()) return DateOf(Edit->AsDateTime());
    } catch (const EConvertError&) {
    }
    Edit->setFocus();
    throw uAppCore::EValidationError(QString::fromUtf8("Data inválida"));
}

QVariant Escolha(const QComboBox* Combo) {
    return Combo->currentIndex() > 0 ? Combo->currentData() : QVariant();
}

}  // namespace fmDlgMovContas_impl

using namespace fmDlgMovContas_impl;

TfrmDlgMovContas::TfrmDlgMovContas(QWidget* Owner) : TfrmDlgGeneric(Owner) {
    FSessao = Connection->NovaSessao();
    FConta = std::make_unique<TContas>(nullptr, FSessao->Contexto());
    CriarComponentes();
    CarregarListas();
}

TfrmDlgMovContas::~TfrmDlgMovContas() { dsMovimentos.SetDataSet(nullptr); }

void TfrmDlgMovContas::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgMovContas"));
    SetCaption(QString::fromUtf8("Movimentação de Contas"));
    SetClientSize(720, 560);
    SetKeyPreview(true);
    auto* coluna = new QVBoxLayout(this);

    auto* banner = new QFrame(this);
    banner->setAutoFillBackground(true);
    QPalette cores = banner->palette();
    cores.setColor(QPalette::Window, QColor(87, 108, 147));
    cores.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(cores);
    auto* linhaBanner = new QHBoxLayout(banner);
    auto* icone = new QLabel(banner);
    icone->setPixmap(Application->Icon().pixmap(32, 32));
    lblProductName = new QLabel(QStringLiteral("Quindora    ") + Application->Version(), banner);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    linhaBanner->addWidget(icone);
    linhaBanner->addWidget(lblProductName);
    linhaBanner->addStretch();
    linhaBanner->addWidget(new QLabel(QStringLiteral("Sistema de Controle para empresas comerciais"), banner));
    coluna->addWidget(banner);

    auto* periodo = new QHBoxLayout();
    edtDataIni = NovaData(this, "edtDataIni", IncDay(Date(), -7));
    edtDataFin = NovaData(this, "edtDataFin", Date());
    btnAtualizar = new TztButton(this, QStringLiteral("btnAtualizar"));
    btnAtualizar->setText(QStringLiteral("&Atualizar"));
    periodo->addWidget(new QLabel(QString::fromUtf8("Período:"), this));
    periodo->addWidget(edtDataIni);
    periodo->addWidget(new QLabel(QStringLiteral("a"), this));
    periodo->addWidget(edtDataFin);
    periodo->addWidget(btnAtualizar);
    btnAnteriores = new TztButton(this, QStringLiteral("btnAnteriores"));
    btnAnteriores->setText(QStringLiteral("Movimentos a&nteriores"));
    btnAnteriores->setToolTip(QString::fromUtf8("Mostra mais %1 movimentos anteriores aos da lista").arg(PaginaExtrato));
    btnAnteriores->hide();
    periodo->addWidget(btnAnteriores);
    periodo->addStretch();
    coluna->addLayout(periodo);

    const struct {
        const char* Campo;
        const char* Titulo;
        TFieldType Tipo;
        int Tamanho;
        int Largura;
    } colunas[] = {{"DATA", "Data", ftDateTime, 0, 110},
                   {"DESCRICAO", "Descrição", ftString, 80, 250},
                   {"DEPOSITOS", "Depósitos(+)", ftFloat, 0, 95},
                   {"RETIRADAS", "Retiradas(-)", ftFloat, 0, 95},
                   {"SALDO", "Saldo(=)", ftFloat, 0, 95}};
    for (const auto& c : colunas) cdsMovimentos.FieldDefs().Add(QLatin1String(c.Campo), c.Tipo, c.Tamanho);
    cdsMovimentos.SetLogChanges(false);
    cdsMovimentos.CreateDataSet();
    for (const char* campo : {"DEPOSITOS", "RETIRADAS", "SALDO"})
        cdsMovimentos.FieldByName(QLatin1String(campo)).SetDisplayFormat(Mascara);
    cdsMovimentos.FieldByName(QStringLiteral("DATA")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    dsMovimentos.SetDataSet(&cdsMovimentos);
    dbgMovimentos = new TztDBGrid(this, QStringLiteral("dbgMovimentos"));
    dbgMovimentos->SetDataSource(&dsMovimentos);
    dbgMovimentos->SetReadOnly(true);
    TColumns& grade = dbgMovimentos->Columns();
    grade.Clear();
    for (const auto& c : colunas) grade.Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo)).SetWidth(c.Largura);
    // A running balance below zero is drawn in red.
    dbgMovimentos->OnGetCellStyle = [this](int Linha, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.FieldName() == QLatin1String("SALDO") && Linha >= 0 && Linha < FExtrato.size() &&
            FExtrato[Linha].Saldo.ToDouble() < -0.0001)
            Estilo.Foreground = Qt::red;
    };
    coluna->addWidget(dbgMovimentos, 1);

    auto* saldos = new QHBoxLayout();
    lblSaldoAnt = new QLabel(this);
    lblSaldoAnt->setObjectName(QStringLiteral("lblSaldoAnt"));
    lblSaldoFinal = new QLabel(this);
    lblSaldoFinal->setObjectName(QStringLiteral("lblSaldoFinal"));
    saldos->addWidget(new QLabel(QStringLiteral("Saldo Ant.:"), this));
    saldos->addWidget(lblSaldoAnt);
    saldos->addStretch();
    saldos->addWidget(new QLabel(QStringLiteral("Saldo Final:"), this));
    saldos->addWidget(lblSaldoFinal);
    coluna->addLayout(saldos);

    auto* operacoes = new QHBoxLayout();
    auto* grupo = new QButtonGroup(this);
    const struct {
        QToolButton** Botao;
        const char* Nome;
        const char* Texto;
        TOperacaoConta Operacao;
    } botoes[] = {{&btnRetirada, "btnRetirada", "&Retirada", ocRetirada},
                  {&btnDeposito, "btnDeposito", "&Deposito", ocDeposito},
                  {&btnTransferencia, "btnTransferencia", "&Transfer.", ocTransferencia}};
    for (const auto& b : botoes) {
        auto* botao = new QToolButton(this);
        botao->setObjectName(QLatin1String(b.Nome));
        botao->setText(QString::fromUtf8(b.Texto));
        botao->setCheckable(true);
        grupo->addButton(botao);
        operacoes->addWidget(botao);
        *b.Botao = botao;
        Ligar(botao, &QToolButton::clicked, this, [this, op = b.Operacao] { OperacaoClick(op); });
    }
    operacoes->addStretch();
    coluna->addLayout(operacoes);

    pgOperacoes = new QStackedWidget(this);
    pgOperacoes->setObjectName(QStringLiteral("pgOperacoes"));
    pgOperacoes->addWidget(CriarPaginaMovimento());
    pgOperacoes->addWidget(CriarPaginaTransferencia());
    coluna->addWidget(pgOperacoes);

    auto* rodape = new QHBoxLayout();
    btnLancar = new TztButton(this, QStringLiteral("btnLancar"));
    btnLancar->setText(QString::fromUtf8("&Lançar"));
    btnFechar = new TztButton(this, QStringLiteral("btnFechar"));
    btnFechar->setText(QStringLiteral("&Fechar"));
    rodape->addStretch();
    rodape->addWidget(btnLancar);
    rodape->addWidget(btnFechar);
    coluna->addLayout(rodape);

    Ligar(btnAtualizar, &QPushButton::clicked, this, [this] {
        FLimiteExtrato = PaginaExtrato;
        btnAtualizarClick();
    });
    Ligar(btnAnteriores, &QPushButton::clicked, this, &TfrmDlgMovContas::btnAnterioresClick);
    Ligar(btnLancar, &QPushButton::clicked, this, &TfrmDlgMovContas::btnLancarClick);
    Ligar(btnFechar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    btnDeposito->setChecked(true);
    OperacaoClick(ocDeposito);
}

QWidget* TfrmDlgMovContas::CriarPaginaMovimento() {
    auto* pagina = new QWidget;
    auto* form = new QFormLayout(pagina);
    edtValor = NovoValorMonetario(pagina, "edtValor");
    edtDescricao = NovaDescricao(pagina, "edtDescricao");
    edtData = NovaData(pagina, "edtData", Date());
    cboCategoria = new QComboBox(pagina);
    cboCategoria->setObjectName(QStringLiteral("cboCategoria"));
    cboEspecie = new QComboBox(pagina);
    cboEspecie->setObjectName(QStringLiteral("cboEspecie"));
    chkPedirConfirmacao = new TztCheckBox(pagina, QStringLiteral("chkPedirConfirmacao"));
    chkPedirConfirmacao->SetCaption(QString::fromUtf8("Pedir Confirmação"));
    chkPedirConfirmacao->setChecked(true);
    cboDescPadrao = new QComboBox(pagina);
    cboDescPadrao->setObjectName(QStringLiteral("cboDescPadrao"));
    form->addRow(QStringLiteral("Valor:"), edtValor);
    form->addRow(QStringLiteral("Descrição:"), edtDescricao);
    form->addRow(QString(), cboDescPadrao);
    form->addRow(QStringLiteral("Data:"), edtData);
    form->addRow(QStringLiteral("Categoria:"), cboCategoria);
    form->addRow(QStringLiteral("Especie:"), cboEspecie);
    form->addRow(QString(), chkPedirConfirmacao);
    Ligar(cboDescPadrao, &QComboBox::activated, this, [this](int Indice) {
        if (Indice > 0) edtDescricao->setText(cboDescPadrao->itemText(Indice).toUpper().left(80));
    });
    return pagina;
}

QWidget* TfrmDlgMovContas::CriarPaginaTransferencia() {
    auto* pagina = new QWidget;
    auto* form = new QFormLayout(pagina);
    edtValorTransf = NovoValorMonetario(pagina, "edtValorTransf");
    cboConta = new QComboBox(pagina);
    cboConta->setObjectName(QStringLiteral("cboConta"));
    edtDataTransf = NovaData(pagina, "edtDataTransf", Date());
    edtDescricaoTransf = NovaDescricao(pagina, "edtDescricaoTransf");
    cboDescPadraoTransf = new QComboBox(pagina);
    cboDescPadraoTransf->setObjectName(QStringLiteral("cboDescPadraoTransf"));
    form->addRow(QStringLiteral("Valor:"), edtValorTransf);
    form->addRow(QStringLiteral("Conta:"), cboConta);
    form->addRow(QStringLiteral("Data:"), edtDataTransf);
    form->addRow(QStringLiteral("Descrição:"), edtDescricaoTransf);
    form->addRow(QString(), cboDescPadraoTransf);
    Ligar(cboDescPadraoTransf, &QComboBox::activated, this, [this](int Indice) {
        if (Indice > 0) edtDescricaoTransf->setText(cboDescPadraoTransf->itemText(Indice).toUpper().left(80));
    });
    return pagina;
}

void TfrmDlgMovContas::CarregarListas() {
    cboCategoria->addItem(QString());
    TCategorias categorias(nullptr, FSessao->Contexto());
    if (categorias.FindAll(QStringLiteral("ADESCRICAO"), -1))
        for (categorias.First(); !categorias.Eof(); categorias.Next())
            cboCategoria->addItem(categorias.FieldByName(QStringLiteral("ADESCRICAO")).AsString(),
                                  categorias.FieldByName(QStringLiteral("ACODCATEGORIA")).Value());
    cboEspecie->addItem(QString());
    TFormasPgto formas(nullptr, FSessao->Contexto());
    if (formas.FindAll(QStringLiteral("CODIGO"), -1))
        for (formas.First(); !formas.Eof(); formas.Next())
            cboEspecie->addItem(formas.GetCodigo() + QStringLiteral(" - ") + formas.GetDescricao(), formas.GetCodigo());
    TDesc_Padrao descricoes(nullptr, FSessao->Contexto());
    descricoes.LocalizarPorCategoria(QStringLiteral("CT"));
    for (QComboBox* c : {cboDescPadrao, cboDescPadraoTransf}) c->addItem(QString());
    for (descricoes.First(); !descricoes.Eof(); descricoes.Next())
        for (QComboBox* c : {cboDescPadrao, cboDescPadraoTransf}) c->addItem(descricoes.GetDescricao());
    CarregarContasDestino();
}

void TfrmDlgMovContas::CarregarContasDestino() {
    const QVariant escolhida = cboConta->currentData();
    cboConta->clear();
    TContas destinos(nullptr, FSessao->Contexto());
    if (destinos.FindAll(QStringLiteral("NOME"), 14))
        for (destinos.First(); !destinos.Eof(); destinos.Next())
            cboConta->addItem(destinos.GetNome(), destinos.GetID());
    const int indice = escolhida.isValid() ? cboConta->findData(escolhida) : -1;
    cboConta->setCurrentIndex(indice >= 0 ? indice : 0);
}

bool TfrmDlgMovContas::CarregarConta(int ContaID) { return FConta->FindByKey(ContaID) && !FConta->IsEmpty(); }

void TfrmDlgMovContas::FormShow() {
    TfrmDlgGeneric::FormShow();
    SetCaption(QString::fromUtf8("Movimentação da Conta: ") + TString::ProperCase(FConta->GetNome().toLower()));
    btnAtualizarClick();
}

void TfrmDlgMovContas::FormKeyDown(Word& Key, TShiftState Shift) {
    if (Key == VK_DELETE && Shift == 0) {
        for (QComboBox* c : {cboCategoria, cboEspecie})
            if (ActiveControl() == c) {
                c->setCurrentIndex(0);
                Key = 0;
                return;
            }
    }
    TfrmDlgGeneric::FormKeyDown(Key, Shift);
}

void TfrmDlgMovContas::btnAtualizarClick() {
    const TDateTime inicio = LerData(edtDataIni);
    const TDateTime fim = LerData(edtDataFin);
    const int id = FConta->GetID();
    // The newest page first: a long period is not read whole before the
    // user sees its end, where the grid stands.
    bool mais = false;
    FExtrato = ExtratoContaRecente(FSessao->Contexto(), id, inicio, fim, FLimiteExtrato, mais);
    btnAnteriores->setVisible(mais);
    cdsMovimentos.DisableControls();
    cdsMovimentos.EmptyDataSet();
    for (const TLinhaExtrato& l : FExtrato) {
        cdsMovimentos.Append();
        cdsMovimentos.FieldByName(QStringLiteral("DATA")).SetAsDateTime(l.DataHora);
        cdsMovimentos.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(l.Descricao);
        if (l.Depositos() != Currency() || l.Retiradas() == Currency())
            cdsMovimentos.FieldByName(QStringLiteral("DEPOSITOS")).SetAsFloat(l.Depositos().ToDouble());
        if (l.Retiradas() != Currency())
            cdsMovimentos.FieldByName(QStringLiteral("RETIRADAS")).SetAsFloat(l.Retiradas().ToDouble());
        cdsMovimentos.FieldByName(QStringLiteral("SALDO")).SetAsFloat(l.Saldo.ToDouble());
        cdsMovimentos.Post();
    }
    cdsMovimentos.Last();
    cdsMovimentos.EnableControls();
    FConta->FindByKey(id);
    lblSaldoFinal->setText(FormatCurr(Mascara, FConta->GetSaldoAnterior(IncDay(fim))));
    lblSaldoAnt->setText(FormatCurr(Mascara, FConta->GetSaldoAnterior(inicio)));
}

void TfrmDlgMovContas::btnAnterioresClick() {
    FLimiteExtrato += PaginaExtrato;
    btnAtualizarClick();
}

void TfrmDlgMovContas::OperacaoClick(TOperacaoConta Operacao) {
    OperacaoAtual = Operacao;
    pgOperacoes->setCurrentIndex(Operacao == ocTransferencia ? 1 : 0);
}

void TfrmDlgMovContas::btnLancarClick() {
    const bool transferencia = OperacaoAtual == ocTransferencia;
    TMovimentoConta m;
    m.Operacao = OperacaoAtual;
    m.Data = LerData(transferencia ? edtDataTransf : edtData);
    const TDateTime hoje = Date();
    if ((YearOf(m.Data) != YearOf(hoje) || MonthOf(m.Data) != MonthOf(hoje)) &&
        !Confirmar(QString::fromUtf8("A data digitada não é deste ano/mês. Confirma?"), QStringLiteral("Confirme")))
        return;
    if (chkPedirConfirmacao->isChecked() &&
        !Confirmar(QStringLiteral("Confirma ") + NomeOperacaoConta(OperacaoAtual) + u'?', QStringLiteral("Confirme")))
        return;
    std::unique_ptr<TContas> destino;
    if (transferencia) {
        if (cboConta->currentData().toInt() == FConta->GetID()) {
            MostrarErro(QString::fromUtf8("As contas origem e destino não podem ser a mesma."));
            cboConta->setFocus();
            return;
        }
        destino = std::make_unique<TContas>(nullptr, FSessao->Contexto());
        if (!destino->FindByKey(cboConta->currentData()) || destino->IsEmpty())
            throw EContaError(QString::fromUtf8("Conta não encontrada"));
    }
    TNumEdit* valor = transferencia ? edtValorTransf : edtValor;
    TztEdit* descricao = transferencia ? edtDescricaoTransf : edtDescricao;
    m.Valor = valor->AsCurrency();
    m.Descricao = descricao->text().trimmed().toUpper();
    if (!transferencia) {
        m.Categoria = Escolha(cboCategoria);
        m.FormaPgto = Escolha(cboEspecie);
    }
    valor->SetAsFloat(0);
    descricao->clear();
    const int id = FConta->GetID();
    const int usuario = UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;
    try {
        GravarNaSessao(*FSessao, [&] {
            LancarMovimentoConta(*FConta, destino.get(), m, usuario, [] {
                QString supervisor;
                return AutorizarSupervisor(supervisor, false);
            });
        });
    } catch (...) {
        FConta->FindByKey(id);  // the refused movement's balance went with the rollback
        throw;
    }
    valor->setFocus();
    if (m.Data > LerData(edtDataFin))
        edtDataFin->SetAsDateTime(m.Data);
    else if (m.Data < LerData(edtDataIni))
        edtDataIni->SetAsDateTime(m.Data);
    btnAtualizarClick();
    CarregarContasDestino();
}

void TfrmDlgMovContas::Executar(int ContaID) {
    TFormPtr<TfrmDlgMovContas> f(TForm::Create<TfrmDlgMovContas>());
    if (!f->CarregarConta(ContaID))
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Conta não encontrada (%1)").arg(ContaID));
    f->ShowModal();
}
