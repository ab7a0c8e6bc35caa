#include "dmVeiculos.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include "uEntregasComum.h"

namespace dmVeiculos_impl {

// A picture where "A" stands for an upper-case letter, "9" for a digit and
// anything else for itself, of the same length as the text.
bool ConfereMascara(const QString& Texto, const QString& Mascara) {
    if (Texto.size() != Mascara.size()) return false;
    for (int i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto[i];
        const QChar m = Mascara[i];
        if (m == u'A') {
            if (c < u'A' || c > u'Z') return false;
        } else if (m == u'9') {
            if (c < u'0' || c > u'9') return false;
        } else if (c != m) {
            return false;
        }
    }
    return true;
}

}  // namespace dmVeiculos_impl

using namespace dmVeiculos_impl;
using namespace uEntregasComum;

bool TVeiculos::PlacaValida(const QString& Placa) {
    return Placa.isEmpty() || ConfereMascara(Placa, QStringLiteral("AAA9999")) ||
           ConfereMascara(Placa, QStringLiteral("AAA9A99"));
}

bool TVeiculos::AnoValido(const QString& Ano) {
    return Ano.isEmpty() || ConfereMascara(Ano, QStringLiteral("9999")) ||
           ConfereMascara(Ano, QStringLiteral("9999/9999"));
}

QString TVeiculos::NomeCombustivel(const QString& Codigo) {
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("A"), QStringLiteral("Álcool")},  {QStringLiteral("G"), QStringLiteral("Gasolina")},
        {QStringLiteral("D"), QStringLiteral("Diesel")},  {QStringLiteral("N"), QStringLiteral("Gás Natural")},
        {QStringLiteral("T"), QStringLiteral("Total Flex")}, {QStringLiteral("O"), QStringLiteral("Outros")}};
    return nomes.value(Codigo.trimmed());
}

TVeiculos::TVeiculos(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("VEICULOS");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("VEICULOS"),
                       QStringLiteral("ID CLIENTE_ID TIPO_ID PLACA MODELO DESCR_VEICULO NUM_CHASSI TIPO_COMBUSTIVEL "
                                      "COR ANO PESO_SUPORTADO OBSERVACOES")
                           .split(u' '),
                       QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TVeiculos::~TVeiculos() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TVeiculos::FindByKey(const QVariant& Key) {
    qryDados.SetCachedUpdates(true);
    return AbrirPorChave(QStringLiteral("ID"), IdDaChave(Key));
}

bool TVeiculos::FindAll(const QString& Ordem, int) {
    qryDados.SetCachedUpdates(false);
    return AbrirTodos(Ordem);
}

bool TVeiculos::CheckExist(const QVariant& Key) {
    const QVariant id = IdDaChave(Key);
    return !id.isNull() && ExisteChave(QStringLiteral("VEICULOS"), QStringLiteral("ID"), id);
}

int TVeiculos::GetId() { return FieldByName(QStringLiteral("ID")).AsInteger(); }
QString TVeiculos::GetPlaca() { return FieldByName(QStringLiteral("PLACA")).AsString(); }
QString TVeiculos::GetDescrVeiculo() { return FieldByName(QStringLiteral("DESCR_VEICULO")).AsString(); }
QString TVeiculos::GetModelo() { return FieldByName(QStringLiteral("MODELO")).AsString(); }

void TVeiculos::qryDadosAfterOpen(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("PLACA")).OnValidate = [](TField& F) {
        if (!PlacaValida(F.AsString()))
            throw Exception(QStringLiteral("A placa digitada não está correta, por favor tente novamente!"));
    };
    DataSet.FieldByName(QStringLiteral("ANO")).OnValidate = [](TField& F) {
        if (!AnoValido(F.AsString()))
            throw Exception(QStringLiteral("O ano informado é inválido, por favor tente novamente!"));
    };
    TField& peso = DataSet.FieldByName(QStringLiteral("PESO_SUPORTADO"));
    peso.SetDisplayLabel(QStringLiteral("Capacidade KG"));
    peso.OnValidate = [](TField& F) {
        if (!F.IsNull() && F.AsInteger() < 0)
            throw uAppCore::EValidationError(
                Format(QStringLiteral("Não são permitidos números negativos neste campo: (%s)"), {F.DisplayLabel()}));
    };
    for (const auto& c : DataSet.Fields()) c->SetRequired(false);
}

void TVeiculos::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("TIPO_COMBUSTIVEL")).SetAsString(QStringLiteral("T"));
    DataSet.FieldByName(QStringLiteral("PESO_SUPORTADO")).SetAsInteger(0);
}

void TVeiculos::qryDadosBeforePost(TDataSet& DataSet) {
    const auto f = [&DataSet](const char* c) -> TField& { return DataSet.FieldByName(QString::fromLatin1(c)); };
    if (!Vazio(f("CLIENTE_ID")) &&
        !Existe(QStringLiteral("select count(*) from cliente where acodcliente = :v"), f("CLIENTE_ID").Value()))
        throw uAppCore::EValidationError(QStringLiteral("Cliente não cadastrado. Verifique e tente novamente"));
    if (!Vazio(f("TIPO_ID")) &&
        !Existe(QStringLiteral("select count(*) from veiculos_tipos where id = :v"), f("TIPO_ID").Value()))
        throw uAppCore::EValidationError(
            QStringLiteral("tipo de veículo não cadastrado. Verifique e tente novamente"));
    if (Vazio(f("CLIENTE_ID"))) throw uAppCore::EValidationError(QStringLiteral("É necessário informar o cliente"));
    const QString combustivel = f("TIPO_COMBUSTIVEL").AsString().trimmed();
    if (combustivel.size() != 1 || !QStringLiteral("AGDNTO").contains(combustivel))
        throw uAppCore::EValidationError(QStringLiteral("É necessário informar o tipo de combustível"));
    if (Vazio(f("TIPO_ID")))
        throw uAppCore::EValidationError(QStringLiteral("É necessário informar o tipo do veículo"));
    // The plate names the row in the table, and the capacity weighs every
    // delivery order: neither may be missing.
    if (Vazio(f("PLACA"))) throw uAppCore::EValidationError(QStringLiteral("Campo requerido: (Placa)"));
    if (f("PESO_SUPORTADO").IsNull())
        throw uAppCore::EValidationError(
            Format(QStringLiteral("Campo requerido: (%s)"), {f("PESO_SUPORTADO").DisplayLabel()}));
    if (Vazio(f("ID")))
        f("ID").SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("VEICULOS_IDGEN"), 1));
}
