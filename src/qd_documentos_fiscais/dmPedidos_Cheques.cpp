#include "dmPedidos_Cheques.h"

#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

TPedidos_Cheques::TPedidos_Cheques(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    // The order by date holds only until the first look-up rebuilds the statement.
    qryDados.SQL().SetText(QStringLiteral("SELECT * FROM PEDIDOS_CHEQUES ORDER BY DATA"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("PEDIDOS_CHEQUES");
    // The id comes from the table's trigger; the company is not written here.
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("PEDIDOS_CHEQUES"),
                       {QStringLiteral("PEDIDO_ID"), QStringLiteral("DATA"), QStringLiteral("VALOR"),
                        QStringLiteral("GERADO_CONTASRECEB")},
                       QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
}

TPedidos_Cheques::~TPedidos_Cheques() {
    qryDados.Close();
    qryDados.AfterOpen = nullptr;
}

// A new cheque takes its id from the table's trigger.
void TPedidos_Cheques::qryDadosAfterOpen(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID")).SetRequired(false);
}

bool TPedidos_Cheques::FindByKey(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TPedidos_Cheques: FindByKey is not provided"));
}

bool TPedidos_Cheques::CheckExist(const QVariant&) {
    throw EOperacaoInvalida(QStringLiteral("TPedidos_Cheques: CheckExist is not provided"));
}

bool TPedidos_Cheques::FindAll(const QString&, int) {
    return AbrirComCondicoes({QStringLiteral("acodempresa = :acodempresa")},
                             {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TPedidos_Cheques::FindByPedido(int PedidoID, const QVariant& ID) {
    QStringList Condicoes{QStringLiteral("pedido_id = :pedido_id")};
    QVariantMap Parametros{{QStringLiteral("pedido_id"), PedidoID}};
    if (!ID.isNull()) {
        Condicoes << QStringLiteral("id = :id");
        Parametros.insert(QStringLiteral("id"), ID);
    }
    return AbrirComCondicoes(Condicoes, Parametros);
}

bool TPedidos_Cheques::ExisteCheque(int ID) {
    qryFind.Close();
    qryFind.SQL().SetText(QStringLiteral("select count(*) from pedidos_cheques where id = :id"));
    qryFind.ParamByName(QStringLiteral("id")).SetAsInteger(ID);
    qryFind.Open();
    const bool Existe = qryFind.Fields()[0].AsInteger() > 0;
    qryFind.Close();
    return Existe;
}
