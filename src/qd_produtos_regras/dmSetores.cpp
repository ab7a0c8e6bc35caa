/*
 * Keeps the stock sectors of setores_emp within the current company. Searches add the company to
 * their conditions, and a new row receives it as soon as it is created. Before a row is posted, a
 * count query looks for another sector of that company with the same name or abbreviation, and
 * only then does a new row get its key. The event handlers set in the constructor tie these steps
 * to the dataset, so they run whichever screen edits it.
 */
#include "dmSetores.h"

#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include <Variants.h>

TSetores::TSetores(QObject* Owner, TDBContext Ctx) : TCodDescBizObj(Owner, Ctx) {
    CampoCodigo = QStringLiteral("id");
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("setores_emp");
    qryDados.Ordem = QStringLiteral("id");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("SETORES_EMP"),
                       QStringLiteral("ID NOME ACODEMPRESA SIGLA").split(u' '), QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

// The lambdas captured this object, while the dataset lives on in the base class, so they are
// removed before the base is destroyed.
TSetores::~TSetores() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TSetores::FindByKey(const QVariant& Key) {
    // A key made of blanks is treated like Null, so "  " opens no row instead of searching for a
    // blank id.
    const QVariant chave = VarIsNull(Key) || VarToStr(Key).trimmed().isEmpty() ? QVariant() : Key;
    const TCondicoesChave c = ChaveNaEmpresa(QStringLiteral("id"), chave);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TSetores::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    // The order stays on the dataset and replaces the default "id" set by the constructor.
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes({QStringLiteral("acodempresa = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TSetores::CheckExist(const QVariant& Key) {
    // No company is passed here, unlike in FindByKey: the question is only whether the id is taken
    // in the table.
    return ExisteChave(QStringLiteral("setores_emp"), QStringLiteral("id"), Key);
}

void TSetores::SetDescricao(const QString& Texto) { FieldByName(QStringLiteral("nome")).SetAsString(Texto); }

void TSetores::GetDescricao(QString& Texto) { Texto = FieldByName(QStringLiteral("nome")).AsString(); }

// The database's required flags would speak before the registry's own checks.
void TSetores::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}

void TSetores::qryDadosNewRecord(TDataSet& DataSet) {
    // The company must be on the row early, because the uniqueness check before posting reads it
    // from there.
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

// Name and abbreviation are unique within the company (rows of older
// programs without an abbreviation stay as they are, so no database key can
// hold the rule). The key comes from the generator when the sector is first
// posted; keys the twins or loaded rows already hold are skipped.
void TSetores::qryDadosBeforePost(TDataSet& DataSet) {
    const bool novo = DataSet.State() == dsInsert;
    IConsultaPtr Q = NovaConsultaNoContexto();
    // Either match refuses the row: a sector LOJA/LJ blocks both LOJA/XX and DEPOSITO/LJ. An
    // edited row leaves itself out by id, or saving it unchanged would count as a duplicate. A
    // stored null abbreviation equals nothing in SQL, so such a row clashes by name alone.
    Q->GetSQL().SetText(QStringLiteral("select count(*) from setores_emp where acodempresa = :acodempresa and "
                                       "(nome = :nome or sigla = :sigla)") +
                        (novo ? QString() : QStringLiteral(" and id <> :id")));
    Q->ParamByName(QStringLiteral("acodempresa"))
        .SetAsString(DataSet.FieldByName(QStringLiteral("acodempresa")).AsString());
    Q->ParamByName(QStringLiteral("nome")).SetAsString(DataSet.FieldByName(QStringLiteral("nome")).AsString());
    Q->ParamByName(QStringLiteral("sigla")).SetAsString(DataSet.FieldByName(QStringLiteral("sigla")).AsString());
    // The marker :id is in the statement only for an existing row, so the parameter is filled
    // under the same condition.
    if (!novo) Q->ParamByName(QStringLiteral("id")).SetAsInteger(DataSet.FieldByName(QStringLiteral("id")).AsInteger());
    Q->Open();
    if (Q->Fields()[0].AsInteger() > 0)
        throw uAppCore::EValidationError(QString::fromUtf8("Já existe outro registro com o mesmo código"));
    // An existing row keeps its key. A new one gets it after the check, so a refused name or
    // abbreviation uses up no number.
    if (!novo) return;
    DataSet.FieldByName(QStringLiteral("id"))
        .SetAsInteger(ProximaChaveLivre([this] { return NovaConsultaNoContexto(); }, QStringLiteral("SETORES_EMPIDGEN"),
                                        QStringLiteral("SETORES_EMP"), QStringLiteral("ID")));
}
