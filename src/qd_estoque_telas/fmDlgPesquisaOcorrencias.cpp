#include "fmDlgPesquisaOcorrencias.h"

#include "dmOcorrencias.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <SysUtils.h>
#include <uAppCore.h>
#include <uDetalhesPesquisa.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QGridLayout>
#include <QLabel>
#include <QScopeGuard>

TfrmDlgPesquisaOcorrencias::TfrmDlgPesquisaOcorrencias(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaOcorrencias"));
    SetCaption(QStringLiteral("Pesquisa Ocorrências"));
    SetClientSize(820, 540);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Numero"), QStringLiteral("Nome Cliente"), QStringLiteral("Nome Usuário"),
                        QStringLiteral("Data Lanç."), QStringLiteral("Prev. Retorno"), QStringLiteral("Justificativa"),
                        QStringLiteral("Observação")});
    cboCampo->setCurrentIndex(CampoNumero);
    DefinirColunas({{"ID", "Numero", 70},
                    {"DATA_LANC", "Data Lanc.", 130},
                    {"ANOME", "Cliente", 250},
                    {"ANOMEUSUARIO", "Usuário", 150},
                    {"PREV_RETORNO", "Prev. Retorno", 90}});

    MontarDetalhesPesquisa(AreaDetalhes(), DataSource1,
                           {{"Status:", "edtStatus", "DESC_STATUS", 0, 0, 1},
                            {"Tipo:", "edtTipo", "DESC_TIPO", 0, 2, 3},
                            {"Usuário:", "edtUsuario", "ACODUSUARIO", 1, 0, 1},
                            {"Cliente:", "edtCliente", "CLIENTE_ID", 1, 2, 1},
                            {"Justificativa:", "edtJustificativa", "JUSTIFICATIVA", 2, 0, 5},
                            {"Observação:", "edtObservacoes", "OBSERVACOES", 3, 0, 5}});
}

void TfrmDlgPesquisaOcorrencias::CampoAlterado() {
    edtWhat->SetText(QString());
    edtWhat->SetOptions(foAlpha | foNumeric | foChar);
    edtWhat->SetAcceptChars({});
    edtWhat->SetMaxLength(50);
    switch (cboCampo->currentIndex()) {
    case CampoNumero:
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(9);
        break;
    case CampoDataLanc:
    case CampoPrevRetorno:
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetAcceptChars(QStringLiteral("/"));
        edtWhat->SetMaxLength(10);
        break;
    default: break;
    }
}

// Every typed value is bound: the number as an integer, a day as the whole
// day, the texts as prefixes. Occurrences without a customer are found too.
void TfrmDlgPesquisaOcorrencias::MontarSQL() {
    Query1.Campos = QStringLiteral("/* TfrmDlgPesquisaOcorrencias */ e.id, e.data_lanc, e.prev_retorno, "
                                   "e.justificativa, cast(e.observacoes as varchar(4000)) observacoes, ") +
                    TOcorrencias::CaseStatus(QStringLiteral("e")) +
                    QStringLiteral(" desc_status, cast(case e.tipo when 'O' then 'Ocorrência de garantia' when 'R' then "
                                   "'Requisição de Estoque' when 'D' then 'Devolução' end as varchar(30)) desc_tipo, "
                                   "e.acodusuario, u.anomeusuario, e.cliente_id, c.anome");
    Query1.Tabelas = QStringLiteral("estoque_retiradas e "
                                    "inner join usuarios u on (e.acodusuario = u.acodusuario) "
                                    "left join cliente c on (e.cliente_id = c.acodcliente)");
    Query1.Condicoes.Clear();
    static const char* const ordens[] = {"e.id",           "c.anome",         "u.anomeusuario", "e.data_lanc",
                                         "e.prev_retorno", "e.justificativa", "e.observacoes"};
    const int campo = cboCampo->currentIndex();
    if (campo < 0 || campo >= int(std::size(ordens)))
        throw uAppCore::EValidationError(QStringLiteral("Campo de pesquisa não implementado."));
    OrdemAtual = QLatin1String(ordens[campo]);
    const QString texto = edtWhat->Text().trimmed().toUpper();
    if (texto.isEmpty()) return;
    switch (campo) {
    case CampoNumero: {
        bool ok = false;
        const int id = texto.toInt(&ok);
        if (!ok) throw uAppCore::EValidationError(QStringLiteral("Número inválido: %1").arg(texto));
        DefinirParametro(QStringLiteral("id"), id);
        Query1.Condicoes.Add(QStringLiteral("e.id = :id"));
        break;
    }
    case CampoDataLanc:
    case CampoPrevRetorno: {
        TDateTime dia;
        if (!TryStrToDate(texto, dia))
            throw uAppCore::EValidationError(QStringLiteral("Data inválida: %1. Informe no formato dd/mm/aaaa").arg(texto));
        DefinirParametro(QStringLiteral("inicio"), QVariant::fromValue(DateOf(dia)));
        DefinirParametro(QStringLiteral("fim"), QVariant::fromValue(EndOfTheDay(dia)));
        Query1.Condicoes.Add(QStringLiteral("%1 between :inicio and :fim").arg(OrdemAtual));
        break;
    }
    default:
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto));
        Query1.Condicoes.Add(QStringLiteral("%1 like :texto").arg(OrdemAtual));
        break;
    }
}

void TfrmDlgPesquisaOcorrencias::AposPesquisar() {
    TfrmDlgPesquisa::AposPesquisar();
    Query1.DisableControls();
    auto mostrar = qScopeGuard([this] { Query1.EnableControls(); });
    if (TField* f = Query1.FindField(QStringLiteral("ID"))) f->SetDisplayFormat(QStringLiteral("000000"));
    if (TField* f = Query1.FindField(QStringLiteral("DATA_LANC"))) f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    if (TField* f = Query1.FindField(QStringLiteral("PREV_RETORNO"))) f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

bool TfrmDlgPesquisaOcorrencias::Pesquisar(int& Id) {
    TFormPtr<TfrmDlgPesquisaOcorrencias> dialogo(TForm::Create<TfrmDlgPesquisaOcorrencias>());
    if (dialogo->ShowModal() != mrOk || !dialogo->Query1.Active() || dialogo->Query1.IsEmpty()) return false;
    Id = dialogo->Query1.FieldByName(QStringLiteral("ID")).AsInteger();
    return true;
}
