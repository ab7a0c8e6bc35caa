#include "dmPOS.h"

#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

TPOS::TPOS(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select p.*, c.anome nome_adm from pos p left join cliente c on "
                                          "(p.adm_cartao_id = c.acodcliente)"));
    qryDados.Campos = QStringLiteral("p.*, c.anome nome_adm");
    qryDados.Tabelas = QStringLiteral("pos p left join cliente c on (p.adm_cartao_id = c.acodcliente)");
    // nome_adm is the administrator's, never written here.
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("POS"),
                       QStringLiteral("ID NOME SERIAL INATIVO ADM_CARTAO_ID").split(u' '), QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TPOS::~TPOS() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TPOS::FindByKey(const QVariant& Key) {
    qryDados.SetCachedUpdates(true);
    if (VarIsNull(Key)) return AbrirComCondicoes({QStringLiteral("p.id is null")});
    return AbrirComCondicoes({QStringLiteral("p.id = :id")}, {{QStringLiteral("id"), VarToInt(Key)}});
}

bool TPOS::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Ordem);
    Q_UNUSED(Opcao);
    qryDados.Ordem = QStringLiteral("p.nome");
    return AbrirComCondicoes({});
}

bool TPOS::CheckExist(const QVariant& Key) {
    return !VarIsNull(Key) && ExisteChave(QStringLiteral("pos"), QStringLiteral("id"), VarToInt(Key));
}

int TPOS::GetId() { return FieldByName(QStringLiteral("id")).AsInteger(); }

QString TPOS::GetNome() { return FieldByName(QStringLiteral("nome")).AsString(); }

QString TPOS::GetSerial() { return FieldByName(QStringLiteral("serial")).AsString(); }

void TPOS::Validar(const QString& Nome, const QString& Serial) {
    if (Nome.trimmed().isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Nome inválido"));
    if (Serial.trimmed().isEmpty()) throw uAppCore::EValidationError(QStringLiteral("Serial inválido"));
}

QString TPOS::NomeAdministradora(int Codigo) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // Another company's administrator is no administrator of this one.
    q->GetSQL().SetText(QStringLiteral(
        "select anome, tipo_cadastro from cliente where acodcliente = :c and acodempresa = :empresa"));
    q->ParamByName(QStringLiteral("c")).SetAsInteger(Codigo);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty() || q->FieldByName(QStringLiteral("tipo_cadastro")).AsString() != u"A")
        throw uAppCore::EValidationError(QStringLiteral("O código informado não pertence a uma administradora de cartão"));
    return q->FieldByName(QStringLiteral("anome")).AsString();
}

// The administrator is refused as it is typed; its name follows it.
void TPOS::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("adm_cartao_id")).OnValidate = [](TField& F) {
        if (!F.IsNull()) NomeAdministradora(F.AsInteger());
    };
    DataSet.FieldByName(QStringLiteral("adm_cartao_id")).OnChange = [&DataSet](TField& F) {
        DataSet.FieldByName(QStringLiteral("nome_adm"))
            .SetAsString(F.IsNull() ? QString() : NomeAdministradora(F.AsInteger()));
    };
}

void TPOS::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("inativo")).SetAsString(QStringLiteral("F"));
}

// A new terminal's key is the generator's, whatever the code edit showed.
void TPOS::qryDadosBeforePost(TDataSet& DataSet) {
    Validar(DataSet.FieldByName(QStringLiteral("nome")).AsString(), DataSet.FieldByName(QStringLiteral("serial")).AsString());
    TField& serial = DataSet.FieldByName(QStringLiteral("serial"));
    serial.SetAsString(serial.AsString().trimmed().toUpper());
    if (DataSet.State() != dsInsert) return;
    TField& id = DataSet.FieldByName(QStringLiteral("id"));
    if (id.IsNull() || id.AsInteger() <= 0)
        id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("GEN_POS_ID"), 1));
}
