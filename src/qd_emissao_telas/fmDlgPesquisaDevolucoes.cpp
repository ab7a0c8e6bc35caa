#include "fmDlgPesquisaDevolucoes.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmEmpresas.h>
#include <uQD_Classes.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>

namespace fmDlgPesquisaDevolucoes_impl {

const QString ChaveApenasAbertas = QStringLiteral("devolucao_venda.pesquisa_apenas_abertas");

}  // namespace fmDlgPesquisaDevolucoes_impl

using namespace fmDlgPesquisaDevolucoes_impl;

TfrmDlgPesquisaDevolucoes::TfrmDlgPesquisaDevolucoes(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaDevolucoes"));
    SetCaption(QString::fromUtf8("Pesquisa de Devoluções de Vendas"));
    SetClientSize(820, 520);
    cboCampo->clear();
    cboCampo->addItems({QString::fromUtf8("Número"), QString::fromUtf8("Data de emissão"),
                        QString::fromUtf8("Código do Cliente"), QStringLiteral("Nome do Cliente"),
                        QStringLiteral("Chave de acesso"), QString::fromUtf8("Número do crédito"),
                        QString::fromUtf8("Número do RMA")});
    DefinirColunas({
        {"NUMERO", "Número", 80},
        {"CLIENTE_ID", "Cód. Cliente", 70},
        {"ANOME", "Nome do Cliente", 220},
        {"DH_EMISSAO", "Data/Hora Emissão", 120},
        {"VALOR", "Valor", 90},
        {"DESC_NFE_EMITIDA", "Status Emissão NF-e", 135},
        {"DESC_STATUS", "Status", 80},
        {"CHAVE_ACESSO", "Chave de acesso", 320},
        {"NUM_CREDITO", "Número do crédito", 110},
        {"NUM_RMA", "Número do RMA", 100},
    });

    auto* grade = new QGridLayout(AreaDetalhes());
    grade->setContentsMargins(0, 0, 0, 0);
    chkApenasAbertas = new QCheckBox(QStringLiteral("Exibir Apenas Abertas"), AreaDetalhes());
    chkApenasAbertas->setObjectName(QStringLiteral("chkApenasAbertas"));
    chkApenasAbertas->setChecked(GetLocalConfig().LerBool(ChaveApenasAbertas, false));
    grade->addWidget(chkApenasAbertas, 0, 0, 1, 4);
    auto caixa = [this](const char* Nome, const char* Campo, int Largura) {
        auto* e = new TDBEdit(AreaDetalhes(), QLatin1String(Nome));
        e->SetDataSource(&DataSource1);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedWidth(Largura);
        return e;
    };
    edtNumero = caixa("edtNumero", "NUMERO", 90);
    edtCodCliente = caixa("edtCodCliente", "CLIENTE_ID", 70);
    edtNomeCliente = caixa("edtNomeCliente", "ANOME", 300);
    edtEmissao = caixa("edtEmissao", "DH_EMISSAO", 130);
    edtStatus = caixa("edtStatus", "DESC_STATUS", 90);
    edtStatusNFe = caixa("edtStatusNFe", "DESC_NFE_EMITIDA", 120);
    edtValor = caixa("edtValor", "VALOR", 100);
    auto rotulo = [this, grade](const char* Texto, int Linha, int Coluna, QWidget* Buddy) {
        auto* l = new QLabel(QString::fromUtf8(Texto), AreaDetalhes());
        l->setBuddy(Buddy);
        grade->addWidget(l, Linha, Coluna);
    };
    rotulo("Número:", 1, 0, edtNumero);
    grade->addWidget(edtNumero, 1, 1);
    rotulo("Cliente:", 1, 2, edtCodCliente);
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(edtCodCliente);
    cliente->addWidget(edtNomeCliente);
    cliente->addStretch(1);
    grade->addLayout(cliente, 1, 3);
    rotulo("Data/Hora Emissão:", 2, 0, edtEmissao);
    grade->addWidget(edtEmissao, 2, 1);
    rotulo("Status:", 2, 2, edtStatus);
    auto* status = new QHBoxLayout;
    status->addWidget(edtStatus);
    auto* nfe = new QLabel(QString::fromUtf8("Status Emissão NF-e:"), AreaDetalhes());
    nfe->setBuddy(edtStatusNFe);
    status->addWidget(nfe);
    status->addWidget(edtStatusNFe);
    auto* valor = new QLabel(QStringLiteral("Valor:"), AreaDetalhes());
    valor->setBuddy(edtValor);
    status->addWidget(valor);
    status->addWidget(edtValor);
    status->addStretch(1);
    grade->addLayout(status, 2, 3);
    grade->setColumnStretch(3, 1);
}

TfrmDlgPesquisaDevolucoes::~TfrmDlgPesquisaDevolucoes() {
    GetLocalConfig().GravarBool(ChaveApenasAbertas, chkApenasAbertas->isChecked());
}

void TfrmDlgPesquisaDevolucoes::FormShow() {
    TfrmDlgPesquisa::FormShow();
    cboCampo->setCurrentIndex(CampoNomeCliente);
}

void TfrmDlgPesquisaDevolucoes::CampoAlterado() {
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars({});
    edtWhat->SetMaxLength(45);
    if (edtWhat->Text().trimmed() == QStringLiteral("0")) edtWhat->SetText({});
    switch (cboCampo->currentIndex()) {
        case CampoNumero:
        case CampoNumeroCredito:
        case CampoNumeroRMA:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(9);
            break;
        case CampoCodigoCliente:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(6);
            break;
        case CampoDataEmissao:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetAcceptChars(QStringLiteral(":/ "));
            edtWhat->SetMaxLength(20);
            break;
        case CampoNomeCliente:
            edtWhat->SetMaxLength(55);
            break;
        case CampoChaveAcesso:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(44);
            break;
    }
}

void TfrmDlgPesquisaDevolucoes::MontarSQL() {
    Query1.Campos = QStringLiteral(
        "d.id, d.numero, d.dh_emissao, m.codigo, m.descricao, r.numero num_rma, d.cliente_id, c.anome, "
        "cl.id num_credito, n.chave_acesso, "
        "case d.status when 'A' then 'Aberto' when 'B' then 'Baixado' when 'C' then 'Cancelado' end desc_status, "
        "case when d.nota_id is not null then 'NF-e Emitida' else 'NF-e Pendente' end desc_nfe_emitida, "
        "d.valor, d.nota_id");
    Query1.Tabelas = QStringLiteral(
        "devolucoes d inner join cliente c on (d.cliente_id = c.acodcliente) "
        "inner join motivos_devolucoes m on (d.motivo_id = m.id) "
        "left join creditos_lanc cl on (d.id = cl.devolucao_id) "
        "left join notas n on (d.nota_id = n.id) "
        "left join rma r on (d.rma_id = r.id)");
    Query1.Condicoes.Clear();
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    Query1.Condicoes.Add(QStringLiteral("d.acodempresa = :acodempresa"));
    QStringList status;
    const bool apenasAbertas = chkApenasAbertas->isChecked();
    if ((Opcoes & opAbertas) || apenasAbertas) status << QStringLiteral("'A'");
    if (!apenasAbertas && (Opcoes & opCanceladas)) status << QStringLiteral("'C'");
    if (!apenasAbertas && (Opcoes & opBaixadas)) status << QStringLiteral("'B'");
    if (!status.isEmpty()) Query1.Condicoes.Add(QStringLiteral("d.status in (%1)").arg(status.join(u',')));

    static const char* const Ordens[] = {"d.numero", "d.dh_emissao", "d.cliente_id", "c.anome",
                                         "n.chave_acesso", "cl.id", "r.numero"};
    const int campo = qBound(0, cboCampo->currentIndex(), int(std::size(Ordens)) - 1);
    OrdemAtual = QLatin1String(Ordens[campo]);
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    auto igual = [&](const char* Coluna) {
        DefinirParametro(QStringLiteral("valor"), StrToInt64(texto));
        Query1.Condicoes.Add(QStringLiteral("%1 = :valor").arg(QLatin1String(Coluna)));
    };
    switch (campo) {
        case CampoNumero:
            igual("d.numero");
            break;
        case CampoCodigoCliente:
            igual("d.cliente_id");
            break;
        case CampoNumeroCredito:
            igual("cl.id");
            break;
        case CampoNumeroRMA:
            igual("r.numero");
            break;
        case CampoDataEmissao: {
            TDateTime dia;
            if (!TryStrToDateTime(texto, dia) && !TryStrToDate(texto, dia))
                throw uQD_Classes::EValidationError(
                    QString::fromUtf8("Data de emissão inválida: %1. Informe no formato dd/mm/aaaa").arg(texto));
            dia = DateOf(dia);
            DefinirParametro(QStringLiteral("inicio"), QVariant::fromValue(dia));
            DefinirParametro(QStringLiteral("fim"), QVariant::fromValue(TDateTime(dia.Value() + 1 - 1.0 / 86400000)));
            Query1.Condicoes.Add(QStringLiteral("d.dh_emissao between :inicio and :fim"));
            break;
        }
        case CampoNomeCliente:
            DefinirParametro(QStringLiteral("nome"), TextoLike(texto));
            Query1.Condicoes.Add(QStringLiteral(
                "(cast(c.anome as varchar(55) character set ISO8859_1) collate PT_BR) like :nome"));
            break;
        case CampoChaveAcesso:
            DefinirParametro(QStringLiteral("chave"), TextoLike(texto));
            Query1.Condicoes.Add(QStringLiteral("n.chave_acesso like :chave"));
            break;
    }
}

void TfrmDlgPesquisaDevolucoes::AposPesquisar() {
    TfrmDlgPesquisa::AposPesquisar();
    // The boxes of the current row show the formats at once.
    Query1.DisableControls();
    auto mostrar = qScopeGuard([this] { Query1.EnableControls(); });
    auto formato = [this](const char* Campo, const char* Formato) {
        if (TField* f = Query1.FindField(QLatin1String(Campo))) f->SetDisplayFormat(QLatin1String(Formato));
    };
    formato("DH_EMISSAO", "dd/mm/yyyy hh:nn");
    formato("NUMERO", "000000000");
    formato("NUM_RMA", "000000000");
    formato("NUM_CREDITO", "000000000");
    formato("CLIENTE_ID", "000000");
    formato("VALOR", "###,##0.00");
}

bool TfrmDlgPesquisaDevolucoes::Pesquisar(IBundlePtr& Dados, int Opcoes) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaDevolucoes> dialogo(TForm::Create<TfrmDlgPesquisaDevolucoes>());
    dialogo->Opcoes = Opcoes;
    if (dialogo->ShowModal() != mrOk || dialogo->Query1.IsEmpty()) return false;
    const TztIBQuery& q = dialogo->Query1;
    for (const char* c : {"id", "numero", "cliente_id", "nota_id"})
        Dados->SetInteger(QLatin1String(c), q.FieldByName(QLatin1String(c)).AsInteger());
    return true;
}
