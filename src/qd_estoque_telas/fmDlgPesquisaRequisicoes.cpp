#include "fmDlgPesquisaRequisicoes.h"

#include "dmRequisicoes.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <SysUtils.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>

namespace fmDlgPesquisaRequisicoes_impl {

const char* const Status[] = {"A", "P", "B", "C"};

}  // namespace fmDlgPesquisaRequisicoes_impl

using namespace fmDlgPesquisaRequisicoes_impl;

TfrmDlgPesquisaRequisicoes::TfrmDlgPesquisaRequisicoes(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaRequisicoes"));
    SetCaption(QStringLiteral("Pesquisa de requisições"));
    SetClientSize(860, 560);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Número"), QStringLiteral("Data lançamento"), QStringLiteral("Data atendimento"),
                        QStringLiteral("Data cancelamento"), QStringLiteral("Solicitante"), QStringLiteral("Atendente"),
                        QStringLiteral("Aprovador"), QStringLiteral("Status"), QStringLiteral("Tipo")});
    DefinirColunas({
        {"ID", "Número", 60},
        {"DH_LANC", "Data Lanç.", 125},
        {"DESC_TIPO", "Tipo", 230},
        {"DESC_STATUS", "Status", 130},
        {"REQUISITANTE_ID", "Cód. Requisitante", 60},
        {"NOME_REQUISITANTE", "Nome Requisitante", 150},
        {"ATENDENTE_ID", "Cód. Atendente", 60},
        {"NOME_ATENDENTE", "Nome Atendente", 150},
        {"APROVADOR_ID", "Cód. Aprovador", 60},
        {"NOME_APROVADOR", "Nome Aprovador", 150},
        {"DH_ATEND", "Data Atend.", 125},
        {"DH_CANC", "Data Canc.", 125},
    });

    cbxStatus = new QComboBox(AreaDetalhes());
    cbxStatus->setObjectName(QStringLiteral("cbxStatus"));
    cbxStatus->addItems({QStringLiteral("Aguardando aprovação"), QStringLiteral("Aprovada"), QStringLiteral("Baixada"),
                         QStringLiteral("Cancelada")});
    cbxTipo = new QComboBox(AreaDetalhes());
    cbxTipo->setObjectName(QStringLiteral("cbxTipo"));
    for (int t = 0; t <= 2; ++t) cbxTipo->addItem(TRequisicoes::DescricaoTipo(t));
    cbxStatus->hide();
    cbxTipo->hide();

    auto* grade = new QGridLayout(AreaDetalhes());
    grade->setContentsMargins(0, 0, 0, 0);
    auto* listas = new QHBoxLayout;
    listas->addWidget(cbxStatus);
    listas->addWidget(cbxTipo);
    listas->addStretch(1);
    grade->addLayout(listas, 0, 0, 1, 6);
    auto caixa = [this](const char* Nome, const char* Campo) {
        auto* e = new TDBEdit(AreaDetalhes(), QLatin1String(Nome));
        e->SetDataSource(&DataSource1);
        e->SetDataField(QLatin1String(Campo));
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    const struct {
        const char* Rotulo;
        const char* Nome;
        const char* Campo;
        int Linha, Coluna;
    } campos[] = {{"Número:", "edtNumero", "ID", 1, 0},
                  {"Tipo:", "edtTipo", "DESC_TIPO", 1, 2},
                  {"Status:", "edtStatus", "DESC_STATUS", 1, 4},
                  {"Requisitante:", "edtRequisitante", "NOME_REQUISITANTE", 2, 0},
                  {"Atendente:", "edtAtendente", "NOME_ATENDENTE", 2, 2},
                  {"Aprovador:", "edtAprovador", "NOME_APROVADOR", 2, 4},
                  {"Data Lanç.:", "edtDhLanc", "DH_LANC", 3, 0},
                  {"Data Atend.:", "edtDhAtend", "DH_ATEND", 3, 2},
                  {"Data Canc.:", "edtDhCanc", "DH_CANC", 3, 4},
                  {"Observações:", "edtObservacoes", "OBSERVACOES", 4, 0}};
    for (const auto& c : campos) {
        TDBEdit* e = caixa(c.Nome, c.Campo);
        auto* l = new QLabel(QString::fromUtf8(c.Rotulo), AreaDetalhes());
        l->setBuddy(e);
        grade->addWidget(l, c.Linha, c.Coluna);
        grade->addWidget(e, c.Linha, c.Coluna + 1, 1, c.Linha == 4 ? 5 : 1);
    }
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    grade->setColumnStretch(5, 1);
}

void TfrmDlgPesquisaRequisicoes::CampoAlterado() {
    edtWhat->SetText(QString());
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars({});
    edtWhat->SetMaxLength(55);
    edtWhat->show();
    lblWhat->show();
    cbxStatus->hide();
    cbxTipo->hide();
    switch (cboCampo->currentIndex()) {
        case CampoNumero:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetMaxLength(10);
            break;
        case CampoDataLancamento:
        case CampoDataAtendimento:
        case CampoDataCancelamento:
            edtWhat->SetOptions(foNumeric);
            edtWhat->SetAcceptChars(QStringLiteral("/"));
            edtWhat->SetMaxLength(10);
            break;
        case CampoSolicitante:
        case CampoAtendente:
        case CampoAprovador:
            edtWhat->SetMaxLength(30);
            break;
        case CampoStatus:
        case CampoTipo:
            edtWhat->hide();
            lblWhat->hide();
            (cboCampo->currentIndex() == CampoStatus ? cbxStatus : cbxTipo)->show();
            break;
    }
}

// Every value typed is bound as a parameter; no company restriction.
void TfrmDlgPesquisaRequisicoes::MontarSQL() {
    Query1.Campos = QStringLiteral("/* TfrmDlgPesquisaRequisicoes */ r.*, ") + TRequisicoes::CaseTipo() +
                    QStringLiteral(" desc_tipo, ") + TRequisicoes::CaseStatus(QStringLiteral("Aguardando aprovação")) +
                    QStringLiteral(" desc_status, req.anomeusuario nome_requisitante, atd.anomeusuario nome_atendente, "
                                   "apv.anomeusuario nome_aprovador");
    Query1.Tabelas = QStringLiteral("requisicoes r "
                                    "left join usuarios req on (req.acodusuario = r.requisitante_id) "
                                    "left join usuarios atd on (atd.acodusuario = r.atendente_id) "
                                    "left join usuarios apv on (apv.acodusuario = r.aprovador_id)");
    Query1.Condicoes.Clear();
    static const char* const ordens[] = {"r.id", "r.dh_lanc", "r.dh_atend", "r.dh_canc", "req.anomeusuario",
                                         "atd.anomeusuario", "apv.anomeusuario", "r.status", "r.tipo"};
    const int campo = cboCampo->currentIndex();
    if (campo < 0 || campo >= int(std::size(ordens)))
        throw uAppCore::EValidationError(QStringLiteral("Campo de pesquisa não implementado."));
    OrdemAtual = QLatin1String(ordens[campo]);
    if (campo == CampoStatus) {
        const int i = cbxStatus->currentIndex();
        if (i < 0 || i >= int(std::size(Status)))
            throw uAppCore::EValidationError(QStringLiteral("Status da requisição não implementado."));
        DefinirParametro(QStringLiteral("status"), QLatin1String(Status[i]));
        Query1.Condicoes.Add(QStringLiteral("r.status = :status"));
        return;
    }
    if (campo == CampoTipo) {
        DefinirParametro(QStringLiteral("tipo"), QString::number(qMax(0, cbxTipo->currentIndex())));
        Query1.Condicoes.Add(QStringLiteral("r.tipo = :tipo"));
        return;
    }
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    switch (campo) {
        case CampoNumero:
            DefinirParametro(QStringLiteral("id"), StrToInt64(texto));
            Query1.Condicoes.Add(QStringLiteral("r.id = :id"));
            break;
        case CampoDataLancamento:
        case CampoDataAtendimento:
        case CampoDataCancelamento: {
            TDateTime dia;
            if (!TryStrToDate(texto, dia))
                throw uAppCore::EValidationError(
                    QStringLiteral("Data inválida: %1. Informe no formato dd/mm/aaaa").arg(texto));
            dia = DateOf(dia);
            DefinirParametro(QStringLiteral("inicio"), QVariant::fromValue(dia));
            DefinirParametro(QStringLiteral("fim"), QVariant::fromValue(EndOfTheDay(dia)));
            Query1.Condicoes.Add(QStringLiteral("%1 between :inicio and :fim").arg(OrdemAtual));
            break;
        }
        default:
            DefinirParametro(QStringLiteral("nome"), TextoLike(texto));
            Query1.Condicoes.Add(QStringLiteral("%1 like :nome").arg(OrdemAtual));
            break;
    }
}

void TfrmDlgPesquisaRequisicoes::AposPesquisar() {
    TfrmDlgPesquisa::AposPesquisar();
    Query1.DisableControls();
    auto mostrar = qScopeGuard([this] { Query1.EnableControls(); });
    auto formato = [this](const char* Campo, const char* Formato) {
        if (TField* f = Query1.FindField(QLatin1String(Campo))) f->SetDisplayFormat(QLatin1String(Formato));
    };
    formato("ID", "00000");
    for (const char* c : {"DH_LANC", "DH_ATEND", "DH_CANC"}) formato(c, "dd/mm/yyyy hh:nn:ss");
    for (const char* c : {"REQUISITANTE_ID", "ATENDENTE_ID", "APROVADOR_ID"}) formato(c, "000");
}

void TfrmDlgPesquisaRequisicoes::PreencherResultado(IBundle& Resultado) {
    const TztIBQuery& q = Query1;
    Resultado.SetInteger(QStringLiteral("id"), q.FieldByName(QStringLiteral("ID")).AsInteger());
    for (const char* c : {"dh_lanc", "dh_atend", "dh_canc"})
        Resultado.SetVariant(QLatin1String(c), q.FieldByName(QLatin1String(c)).Value());
    for (const char* c : {"requisitante_id", "atendente_id", "aprovador_id"})
        Resultado.SetInteger(QLatin1String(c), q.FieldByName(QLatin1String(c)).AsInteger());
    Resultado.SetString(QStringLiteral("status"), q.FieldByName(QStringLiteral("STATUS")).AsString());
    Resultado.SetInteger(QStringLiteral("tipo"), q.FieldByName(QStringLiteral("TIPO")).AsString().toInt());
}

bool TfrmDlgPesquisaRequisicoes::Pesquisar(IBundlePtr& Resultado) {
    Resultado = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaRequisicoes> dialogo(TForm::Create<TfrmDlgPesquisaRequisicoes>());
    if (dialogo->ShowModal() != mrOk || !dialogo->Query1.Active() || dialogo->Query1.IsEmpty()) return false;
    dialogo->PreencherResultado(*Resultado);
    return true;
}
