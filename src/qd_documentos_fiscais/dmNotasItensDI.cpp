/*
 * Looks up the import declarations of a document and reads the columns of the row the dataset
 * stands on. The getters take whatever row is current, so FindByNotaItem comes before them and the
 * caller walks the rows. The additions keep their own position: moving to another declaration does
 * not move them, and the caller has to look them up again.
 */
#include "dmNotasItensDI.h"

#include "uCondicoesNotas.h"

#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uEmpresaAtual.h>

#include <SysUtils.h>

QString UFEmpresaAtual() {
    // The order of the tests matters: the pointer is checked before it is used, and the row test
    // is reached only with an open dataset.
    if (EmpresaAtual && EmpresaAtual->GetDataSet().Active() && !EmpresaAtual->IsEmpty()) return EmpresaAtual->GetUF();
    return DadosEmpresaAtual().UF;
}

TNotas_Itens_DI::TNotas_Itens_DI(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from NOTAS_ITEMS_DI"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("NOTAS_ITEMS_DI");
    // The lambda holds this object, which is why the destructor takes it off again.
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    FAdicoes = std::make_unique<TNotas_Itens_DI_Adicoes>(nullptr, this->Ctx);
    // The id -1 serves to match no declaration, so the additions are open but empty until the
    // caller looks some up.
    FAdicoes->FindByDI(-1, QVariant());
}

TNotas_Itens_DI::~TNotas_Itens_DI() {
    qryDados.Close();
    // qryDados belongs to the base class and outlives this body; cleared, the handler cannot run
    // on a half-destroyed object.
    qryDados.OnNewRecord = nullptr;
}

bool TNotas_Itens_DI::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TNotas_Itens_DI: FindByKey is not provided"));
}

bool TNotas_Itens_DI::FindAll(const QString&, int) { return false; }
// The key is not looked at, so false here does not mean that the declaration is absent.
bool TNotas_Itens_DI::CheckExist(const QVariant&) { return false; }

bool TNotas_Itens_DI::FindByNotaItem(const QVariant& NotaID, const QVariant& NotaItemID, const QVariant& ID) {
    const TCondicoesNotas c = TCondicoesNotas()
                                  .Igual(QStringLiteral("NOTA_ID"), NotaID)
                                  .IgualSeDado(QStringLiteral("NOTA_ITEM_ID"), NotaItemID)
                                  .IgualSeDado(QStringLiteral("ID"), ID);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

int TNotas_Itens_DI::GetID() { return FieldByName(QStringLiteral("id")).AsInteger(); }
QString TNotas_Itens_DI::GetDocumento() { return FieldByName(QStringLiteral("documento")).AsString(); }
TDateTime TNotas_Itens_DI::GetDataRegistro() { return FieldByName(QStringLiteral("data_registro")).AsDateTime(); }
QString TNotas_Itens_DI::GetLocalDesembaraco() { return FieldByName(QStringLiteral("local_desembaraco")).AsString(); }
QString TNotas_Itens_DI::GetUFDesembaraco() { return FieldByName(QStringLiteral("uf_desembaraco")).AsString(); }
TDateTime TNotas_Itens_DI::GetDataDesembaraco() { return FieldByName(QStringLiteral("data_desembaraco")).AsDateTime(); }
QString TNotas_Itens_DI::GetCodigoExportador() { return FieldByName(QStringLiteral("codigo_exportador")).AsString(); }
QString TNotas_Itens_DI::GetCNPJ() { return FieldByName(QStringLiteral("cnpj")).AsString(); }
int TNotas_Itens_DI::GetFormaImportacao() { return FieldByName(QStringLiteral("forma_importacao")).AsInteger(); }
QString TNotas_Itens_DI::GetUFTerceiro() { return FieldByName(QStringLiteral("uf_terceiro")).AsString(); }
int TNotas_Itens_DI::GetViaTransporte() { return FieldByName(QStringLiteral("via_transporte")).AsInteger(); }
Currency TNotas_Itens_DI::GetVrAFRMM() { return Dinheiro("vr_afrmm"); }

void TNotas_Itens_DI::qryDadosNewRecord(TDataSet& DataSet) {
    // Read once, so both dates agree even when midnight passes between the two assignments.
    const TDateTime hoje = Date();
    DataSet.FieldByName(QStringLiteral("data_desembaraco")).SetAsDateTime(hoje);
    DataSet.FieldByName(QStringLiteral("data_registro")).SetAsDateTime(hoje);
    DataSet.FieldByName(QStringLiteral("local_desembaraco")).SetAsString(UFEmpresaAtual());
}
