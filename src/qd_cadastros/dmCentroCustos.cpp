#include "dmCentroCustos.h"

#include <MessageHook.h>
#include <dmEmpresas.h>
#include <dmSequencias.h>
#include <uAppCore.h>

#include <Variants.h>

TCentroCustos::TCentroCustos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    qryDados.SQL().SetText(QStringLiteral("select cc.* from centro_custos cc "));
    qryDados.Campos = QStringLiteral("cc.* ");
    qryDados.Tabelas = QStringLiteral("centro_custos cc ");
    // The provider reads and writes through the object's transaction, so
    // qryDados needs no cached updates of its own.
    qryDados.SetCachedUpdates(false);
    qryDados.SetUpdateObject(nullptr);
    cdsDados.SetProvider(&dspDados);
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    cdsDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforePost = [this](TDataSet& D) { cdsDadosBeforePost(D); };
    // The apply stops at the first refused row and every change stays in
    // the log, so nothing the user typed is lost.
    cdsDados.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        Perguntar(E.Message(), QStringLiteral("Erro"), MB_OK | MB_ICONERROR);
        Action = raAbort;
    };
    dspDados.OnGetTableName = [this](QObject*, TDataSet& D, QString& Tabela) {
        if (&D == &qryDados) Tabela = QStringLiteral("CENTRO_CUSTOS");
    };
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        D.FieldByName(QStringLiteral("id")).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    };
}

TCentroCustos::~TCentroCustos() {
    // The handlers reach into this object, whose members go first.
    cdsDados.Close();
    qryDados.AfterOpen = nullptr;
    dspDados.OnGetTableName = nullptr;
    dspDados.OnUpdateData = nullptr;
}

TDataSet& TCentroCustos::GetDataSet() { return cdsDados; }

bool TCentroCustos::FindByKey(const QVariant& Key) {
    if (VarIsNull(Key)) return AbrirComCondicoes({QStringLiteral("cc.codigo is null")});
    return AbrirComCondicoes({QStringLiteral("cc.codigo = :codigo")}, {{QStringLiteral("codigo"), VarToStr(Key)}});
}

bool TCentroCustos::FindAll(const QString& Filtro, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Filtro);
}

bool TCentroCustos::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("centro_custos"), QStringLiteral("codigo"), VarToStr(Key));
}

QString TCentroCustos::GetDescricao() { return FieldByName(QStringLiteral("descricao")).AsString(); }

void TCentroCustos::qryDadosAfterOpen(TDataSet& DataSet) {
    // The object's own rules say what a row needs.
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    if (TField* Codigo = DataSet.FindField(QStringLiteral("codigo"))) Codigo->SetDisplayFormat(QStringLiteral("00000"));
}

void TCentroCustos::cdsDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

void TCentroCustos::cdsDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName(QStringLiteral("descricao")).AsString().trimmed().size() < 3)
        throw uAppCore::EValidationError(
            QString::fromUtf8("Informe uma descrição com no mínimo 3 caracteres e tente novamente"));
}

// The id and the visible code are taken in the transaction that inserts the
// row: a rollback gives the code back to the company's sequence.
void TCentroCustos::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                               TUpdateKind UpdateKind, bool& Applied) {
    TDataSetBizObj::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (&SourceDS != &qryDados || UpdateKind != ukInsert) return;
    TField& Id = DeltaDS.FieldByName(QStringLiteral("id"));
    if (VarIsClear(Id.NewValue()) || Id.NewValue().isNull())
        Id.SetNewValue(Connection->ProximoValorGerador(QStringLiteral("gen_centro_custos_id"), 1));
    TField& Codigo = DeltaDS.FieldByName(QStringLiteral("codigo"));
    if (VarIsClear(Codigo.NewValue()) || Codigo.NewValue().isNull()) {
        auto Sequencias = TSequencias::CreateComTransacao(*qryDados.Database(), *qryDados.Transaction());
        Codigo.SetNewValue(Sequencias->ProximoValorSequencia(QStringLiteral("centro_custos"), CodigoEmpresaAtual(), 1));
    }
}
