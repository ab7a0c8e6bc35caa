#include "dmRMAMotivos.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uChaveNumerica.h>
#include <dmEmpresas.h>
#include <uSQLNegocio.h>

TRMAMotivos::TRMAMotivos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from rma_motivos where codigo = :codigo"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("rma_motivos");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("RMA_MOTIVOS"),
                       QStringLiteral("ID ACODEMPRESA CODIGO DESCRICAO").split(u' '), QStringLiteral("ID"));
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TRMAMotivos::~TRMAMotivos() {
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TRMAMotivos::FindByKey(const QVariant& Codigo) {
    qryDados.SetCachedUpdates(true);
    return AbrirPorChave(QStringLiteral("codigo"), ChaveNumerica(Codigo));
}

bool TRMAMotivos::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    qryDados.SetCachedUpdates(true);
    return AbrirTodos(Ordem);
}

bool TRMAMotivos::CheckExist(const QVariant& Codigo) {
    const QVariant chave = ChaveNumerica(Codigo);
    if (chave.isNull()) return false;
    return ExisteChave(QStringLiteral("rma_motivos"), QStringLiteral("codigo"), chave);
}

int TRMAMotivos::GetId() { return FieldByName(QStringLiteral("id")).AsInteger(); }
int TRMAMotivos::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsInteger(); }
QString TRMAMotivos::GetDescricao() { return FieldByName(QStringLiteral("descricao")).AsString(); }

void TRMAMotivos::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
}

void TRMAMotivos::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName(QStringLiteral("descricao")).AsString().trimmed().size() < TamanhoMinimoDescricao)
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Informe uma descrição com no mínimo %d caracteres e tente novamente"),
                   {TamanhoMinimoDescricao}));
    if (DataSet.State() != dsInsert) return;
    TField& id = DataSet.FieldByName(QStringLiteral("id"));
    if (id.IsNull()) id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("GEN_RMA_MOTIVOS_ID"), 1));
    TField& codigo = DataSet.FieldByName(QStringLiteral("codigo"));
    if (codigo.IsNull()) {
        TSequencias seq(*Ctx.Database, *Ctx.Transaction);
        codigo.SetAsInteger(seq.ProximoValorSequencia(QStringLiteral("RMA_MOTIVOS"), CodigoEmpresaAtual(), 1));
    }
}
