#include "dmMecanicos.h"

#include "dmEmpresas.h"
#include "uSQLNegocio.h"

#include <uAppCore.h>

#include <Variants.h>

TMecanicos::TMecanicos(QObject* Owner, TDBContext Ctx) : TPessoas(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("SELECT * FROM MECANICOS "));
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("MECANICOS"),
                       QStringLiteral("ACODMECANICO ANOME AAPELIDO AENDERECO ACIDADE ABAIRRO AUF ACEP AFONE ATIPO "
                                      "ACODEMPRESA OBSERVACOES NCOMISSAO INATIVO ACPF")
                           .split(u' '),
                       QStringLiteral("ACODMECANICO"));
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
    DataModuleCreate();
}

TMecanicos::~TMecanicos() {
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TMecanicos::FindByKey(const QVariant& Key) {
    qryDados.SetCachedUpdates(true);
    const TCondicoesChave c = ChaveNaEmpresa(QStringLiteral("acodmecanico"), Key);
    return AbrirComCondicoes(c.Condicoes, c.Parametros);
}

bool TMecanicos::FindAll(const QString& Ordem, int Opcoes) {
    QStringList Condicoes{QStringLiteral("ACODEMPRESA = :acodempresa")};
    if (Opcoes != -1 && Opcoes != 3) {
        QStringList Tipos;
        if (Opcoes & 1) Tipos << QStringLiteral("'M'");
        if (Opcoes & 2) Tipos << QStringLiteral("'A'");
        if (!Tipos.isEmpty()) Condicoes << QStringLiteral("ATIPO IN (") + Tipos.join(u',') + QStringLiteral(")");
    }
    qryDados.Ordem = Ordem;
    qryDados.Close();
    qryDados.SetCachedUpdates(false);  // a read-only listing
    return AbrirComCondicoes(Condicoes, {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TMecanicos::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("mecanicos"), QStringLiteral("acodmecanico"), Key);
}

QVariant TMecanicos::GetCodigo() { return FieldByName(QStringLiteral("ACODMECANICO")).Value(); }
QString TMecanicos::GetNome() { return FieldByName(QStringLiteral("ANOME")).AsString(); }
void TMecanicos::SetCodigo(const QVariant& Value) { FieldByName(QStringLiteral("ACODMECANICO")).SetValue(Value); }
void TMecanicos::SetNome(const QString& Value) { FieldByName(QStringLiteral("ANOME")).SetAsString(Value); }

void TMecanicos::DataModuleCreate() {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("MECANICOS");
}

void TMecanicos::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("M"));
    DataSet.FieldByName(QStringLiteral("NCOMISSAO")).SetAsFloat(0);
    DataSet.FieldByName(QStringLiteral("INATIVO")).SetAsString(QStringLiteral("F"));
}

// The code is drawn from MECANICOS_IDGEN as a new row is posted, as the old
// generator field did, so only an edit that cleared it is refused.
void TMecanicos::qryDadosBeforePost(TDataSet& DataSet) {
    TField& Codigo = DataSet.FieldByName(QStringLiteral("ACODMECANICO"));
    if (DataSet.State() == dsInsert && Codigo.IsNull())
        Codigo.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("MECANICOS_IDGEN"), 1));
    if (Codigo.IsNull() || Codigo.AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Informe um mecânico válido e tente novamente"));
}
