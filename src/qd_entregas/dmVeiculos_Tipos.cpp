#include "dmVeiculos_Tipos.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include "uEntregasComum.h"

using namespace uEntregasComum;

TVeiculos_Tipos::TVeiculos_Tipos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("VEICULOS_TIPOS");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("VEICULOS_TIPOS"),
                       QStringLiteral("ID ADESCRICAO FABRICANTE_ID OBSERVACOES").split(u' '), QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TVeiculos_Tipos::~TVeiculos_Tipos() {
    qryDados.AfterOpen = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TVeiculos_Tipos::FindByKey(const QVariant& Key) {
    qryDados.SetCachedUpdates(true);
    return AbrirPorChave(QStringLiteral("ID"), IdDaChave(Key));
}

bool TVeiculos_Tipos::FindAll(const QString& Ordem, int) {
    qryDados.SetCachedUpdates(false);
    return AbrirTodos(Ordem);
}

bool TVeiculos_Tipos::CheckExist(const QVariant& Key) {
    const QVariant id = IdDaChave(Key);
    return !id.isNull() && ExisteChave(QStringLiteral("VEICULOS_TIPOS"), QStringLiteral("ID"), id);
}

int TVeiculos_Tipos::GetId() { return FieldByName(QStringLiteral("ID")).AsInteger(); }
QString TVeiculos_Tipos::GetDescricao() { return FieldByName(QStringLiteral("ADESCRICAO")).AsString(); }
void TVeiculos_Tipos::SetFabricanteId(const QVariant& Valor) {
    if (qryDados.State() != dsEdit && qryDados.State() != dsInsert) qryDados.Edit();
    FieldByName(QStringLiteral("FABRICANTE_ID")).SetValue(Valor);
}

void TVeiculos_Tipos::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& c : DataSet.Fields()) c->SetRequired(false);
}

void TVeiculos_Tipos::qryDadosBeforePost(TDataSet& DataSet) {
    TField& descricao = DataSet.FieldByName(QStringLiteral("ADESCRICAO"));
    descricao.SetAsString(descricao.AsString().trimmed().toUpper());
    if (descricao.AsString().size() < 3)
        throw uAppCore::ERecNotFoundError(QStringLiteral("Informe uma descrição válida e tente novamente"));
    TField& fabricante = DataSet.FieldByName(QStringLiteral("FABRICANTE_ID"));
    if (!fabricante.IsNull() &&
        !Existe(QStringLiteral("select count(*) from fornecedor where acodfornecedor = :v"), fabricante.Value()))
        throw uAppCore::ERecNotFoundError(QStringLiteral("Fabricante não cadastrado. Verifique e tente novamente"));
    TField& id = DataSet.FieldByName(QStringLiteral("ID"));
    if (Vazio(id)) id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("VEICULOS_TIPOS_IDGEN"), 1));
}
