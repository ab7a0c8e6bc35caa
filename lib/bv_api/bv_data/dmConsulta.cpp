#include "dmConsulta.h"

#include <fbapi.h>

IConsultaFactoryPtr ConsultaFactory;

TConsulta::TConsulta(QObject* Owner, TDBContext Ctx) : QObject(Owner), SQLObj(std::make_shared<TSQL>(Byte(0))) {
    setObjectName(QStringLiteral("TConsulta"));
    qryDados.setObjectName(QStringLiteral("qryDados"));
    dspDados.setObjectName(QStringLiteral("dspDados"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    qryDados.SetDatabase(Ctx.Database);
    qryDados.SetTransaction(Ctx.Transaction);
    dspDados.SetOptions(dspDados.Options() | poAllowCommandText);
    dspDados.AfterExecute = [this](QObject* Sender, QVariant& OwnerData) { dspDadosAfterExecute(Sender, OwnerData); };
    cdsDados.SetProvider(&dspDados);
    cdsDados.AfterExecute = [this](QObject* Sender, QVariant& OwnerData) { cdsDadosAfterExecute(Sender, OwnerData); };
    SQL.OnChange = [this](TStrings&) { SQLChanged(); };
    SQLObj->SetOnChange([this](ISQLObj& Sender) { SQLObjChanged(Sender); });
}

TConsulta::~TConsulta() {
    SQLObj->SetOnChange(nullptr);
    SQL.OnChange = nullptr;
}

void TConsulta::SetSQL(const TStrings& Strings) {
    if (SQL.Text() == Strings.Text()) return;
    cdsDados.Close();
    SQL.BeginUpdate();
    SQL.Assign(Strings);
    SQL.EndUpdate();
}

// The text goes to qryDados itself rather than through the client's command
// text: the provider runs a command text on a query of its own, whose rows
// affected would be lost. The client's parameters follow the text, keeping the
// values of the names that stay.
void TConsulta::SQLChanged() {
    cdsDados.Close();
    const QString texto = SQL.Text();
    qryDados.SQL().SetText(texto);
    TParams novos;
    for (const QString& n : fb::ConvertNamedParams(texto).Names) {
        if (n.isEmpty() || novos.FindParam(n)) continue;
        if (const TParam* antigo = cdsDados.Params().FindParam(n))
            novos.CreateParam(ftUnknown, n) = *antigo;
        else
            novos.CreateParam(ftUnknown, n);
    }
    cdsDados.Params() = novos;
}

void TConsulta::SQLObjChanged(ISQLObj& Sender) { SQL.SetText(Sender.GetSQL()); }

void TConsulta::dspDadosAfterExecute(QObject*, QVariant& OwnerData) { OwnerData = QVariant(qryDados.RowsAffected()); }

void TConsulta::cdsDadosAfterExecute(QObject*, QVariant& OwnerData) {
    FRowsAffected = OwnerData.isValid() ? OwnerData.toInt() : 0;
}

// ---------------------------------------------------------------------------------------------------------------
IConsultaPtr TConsultaFactory::NovaConsulta() { return std::make_shared<TConsulta>(); }

IConsultaPtr TConsultaFactory::NovaConsultaNaTransacao(TIBDatabase& Database, TIBTransaction& Transaction) {
    return std::make_shared<TConsulta>(nullptr, TDBContext{&Database, &Transaction});
}

void RegistrarServicosDados() {
    if (!ConsultaFactory) ConsultaFactory = std::make_shared<TConsultaFactory>();
}

void LiberarServicosDados() { ConsultaFactory.reset(); }

IConsultaPtr NovaConsultaNoContexto(TDBContext Ctx) {
    auto* fabrica = dynamic_cast<IConsultaFactoryIBX*>(ConsultaFactory.get());
    return fabrica && Ctx.Database && Ctx.Transaction ? fabrica->NovaConsultaNaTransacao(*Ctx.Database, *Ctx.Transaction)
                                                      : ConsultaFactory->NovaConsulta();
}
