#include "fmDlgPesquisaTabelaPrecos.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <SysUtils.h>
#include <dmEmpresas.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QScopeGuard>

TfrmDlgPesquisaTabelaPrecos::TfrmDlgPesquisaTabelaPrecos(QWidget* Owner) : TfrmDlgPesquisa(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaTabelaPrecos"));
    SetCaption(QStringLiteral("Pesquisa tabela de preços"));
    SetClientSize(760, 480);
    cboCampo->clear();
    cboCampo->addItems({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Início Vigência"),
                        QStringLiteral("Fim Vigência")});
    cboCampo->setCurrentIndex(CampoDescricao);
    DefinirColunas({{"ID", "Código", 70},
                    {"DESCRICAO", "Descrição", 300},
                    {"DH_INICIO", "Data/Hora Inicio Vigência", 160},
                    {"DH_FIM", "Data/Hora Fim Vigência", 160}});
}

void TfrmDlgPesquisaTabelaPrecos::CampoAlterado() {
    edtWhat->SetText(QString());
    edtWhat->SetAcceptChars({});
    switch (cboCampo->currentIndex()) {
    case CampoCodigo:
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetMaxLength(10);
        break;
    case CampoInicioVigencia:
    case CampoFimVigencia:
        edtWhat->SetOptions(foNumeric);
        edtWhat->SetAcceptChars(QStringLiteral("/ :"));
        edtWhat->SetMaxLength(19);
        break;
    default:
        edtWhat->SetOptions(foAlpha | foNumeric | foChar);
        edtWhat->SetMaxLength(100);
        break;
    }
}

// Every typed value is bound: the code as an integer, a day (a time typed
// after it is ignored) as the whole day, the description as typed.
void TfrmDlgPesquisaTabelaPrecos::MontarSQL() {
    Query1.Campos = QStringLiteral("t.id, t.id codigo, t.descricao, t.dh_inicio, t.dh_fim");
    Query1.Tabelas = QStringLiteral("tabela_precos t");
    Query1.Condicoes.Clear();
    Query1.Condicoes.Add(QStringLiteral("t.acodempresa = :acodempresa"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
    static const char* const ordens[] = {"t.id", "t.descricao", "t.dh_inicio", "t.dh_fim"};
    const int campo = cboCampo->currentIndex();
    if (campo < 0 || campo >= int(std::size(ordens)))
        throw uAppCore::EValidationError(QStringLiteral("Campo de pesquisa não implementado."));
    OrdemAtual = QLatin1String(ordens[campo]);
    const QString texto = edtWhat->Text().trimmed();
    if (texto.isEmpty()) return;
    switch (campo) {
    case CampoCodigo: {
        bool ok = false;
        const int id = texto.toInt(&ok);
        if (!ok) throw uAppCore::EValidationError(QStringLiteral("Código inválido: %1").arg(texto));
        DefinirParametro(QStringLiteral("id"), id);
        Query1.Condicoes.Add(QStringLiteral("t.id = :id"));
        break;
    }
    case CampoInicioVigencia:
    case CampoFimVigencia: {
        TDateTime dia;
        if (!TryStrToDate(texto.left(10), dia))
            throw uAppCore::EValidationError(
                QStringLiteral("Data inválida: %1. Informe no formato dd/mm/aaaa").arg(texto));
        DefinirParametro(QStringLiteral("inicio"), QVariant::fromValue(DateOf(dia)));
        DefinirParametro(QStringLiteral("fim"), QVariant::fromValue(EndOfTheDay(dia)));
        Query1.Condicoes.Add(QStringLiteral("%1 between :inicio and :fim").arg(OrdemAtual));
        break;
    }
    default:
        DefinirParametro(QStringLiteral("texto"), TextoLike(texto));
        Query1.Condicoes.Add(QStringLiteral("t.descricao like :texto"));
        break;
    }
}

void TfrmDlgPesquisaTabelaPrecos::AposPesquisar() {
    TfrmDlgPesquisa::AposPesquisar();
    Query1.DisableControls();
    auto mostrar = qScopeGuard([this] { Query1.EnableControls(); });
    if (TField* f = Query1.FindField(QStringLiteral("ID"))) f->SetDisplayFormat(QStringLiteral("000000"));
    for (const char* c : {"DH_INICIO", "DH_FIM"})
        if (TField* f = Query1.FindField(QLatin1String(c))) f->SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn:ss"));
}

bool TfrmDlgPesquisaTabelaPrecos::Pesquisar(IBundlePtr& Dados) {
    Dados = std::make_shared<TBundle>();
    TFormPtr<TfrmDlgPesquisaTabelaPrecos> dialogo(TForm::Create<TfrmDlgPesquisaTabelaPrecos>());
    if (dialogo->ShowModal() != mrOk || !dialogo->Query1.Active() || dialogo->Query1.IsEmpty()) return false;
    const int id = dialogo->Query1.FieldByName(QStringLiteral("ID")).AsInteger();
    Dados->SetInteger(QStringLiteral("id"), id);
    Dados->SetInteger(QStringLiteral("codigo"), id);
    Dados->SetString(QStringLiteral("descricao"), dialogo->Query1.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    return true;
}
