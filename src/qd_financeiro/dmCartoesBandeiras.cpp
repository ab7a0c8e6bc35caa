#include "dmCartoesBandeiras.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uChaveNumerica.h>
#include <uSQLNegocio.h>

TCartoesBandeiras::TCartoesBandeiras(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    setObjectName(QStringLiteral("CartoesBandeiras"));
    qryDados.SQL().SetText(QStringLiteral("select * from cartoes_bandeiras"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("cartoes_bandeiras");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("CARTOES_BANDEIRAS"),
                       QStringLiteral("ID CODIGO DESCRICAO CODIGO_BANDEIRA HABILITADO ID_EQUALS").split(u' '),
                       QStringLiteral("ID"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TCartoesBandeiras::~TCartoesBandeiras() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TCartoesBandeiras::FindByKey(const QVariant& Codigo) {
    qryDados.SetCachedUpdates(true);
    return AbrirPorChave(QStringLiteral("codigo"), ChaveNumerica(Codigo));
}

bool TCartoesBandeiras::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    qryDados.SetCachedUpdates(true);
    return AbrirTodos(Ordem);
}

bool TCartoesBandeiras::CheckExist(const QVariant& Codigo) {
    const QVariant chave = ChaveNumerica(Codigo);
    return !chave.isNull() && ExisteChave(QStringLiteral("cartoes_bandeiras"), QStringLiteral("codigo"), chave);
}

int TCartoesBandeiras::GetId() { return FieldByName(QStringLiteral("id")).AsInteger(); }
int TCartoesBandeiras::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsInteger(); }
QString TCartoesBandeiras::GetDescricao() { return FieldByName(QStringLiteral("descricao")).AsString(); }

const QList<QPair<QString, QString>>& TCartoesBandeiras::CodigosSefaz() {
    static const QList<QPair<QString, QString>> codigos = [] {
        const char* const nomes[] = {"Visa",      "Mastercard", "American Express", "Sorocred", "Diners Club",
                                     "Elo",       "Hipercard",  "Aura",             "Cabal",    "Alelo",
                                     "Banes Card", "CalCard",   "Credz",            "Discover", "GoodCard",
                                     "GreenCard", "Hiper",      "JcB",              "Mais",     "MaxVan",
                                     "Policard",  "RedeCompras", "Sodexo",          "ValeCard", "Verocheque",
                                     "VR",        "Ticket"};
        QList<QPair<QString, QString>> l;
        int n = 0;
        for (const char* nome : nomes) {
            const QString codigo = QStringLiteral("%1").arg(++n, 2, 10, QLatin1Char('0'));
            l << qMakePair(codigo, codigo + QStringLiteral(". ") + QString::fromLatin1(nome));
        }
        l << qMakePair(QStringLiteral("99"), QStringLiteral("99. Outros"));
        return l;
    }();
    return codigos;
}

void TCartoesBandeiras::ValidarDescricao(const QString& Descricao) {
    if (Descricao.trimmed().size() < 3)
        throw uAppCore::EValidationError(QStringLiteral("Informe o nome da bandeira de cartão corretamente"));
}

void TCartoesBandeiras::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("codigo")).SetDisplayFormat(QStringLiteral("000"));
}

void TCartoesBandeiras::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("codigo_bandeira")).SetAsString(QStringLiteral("99"));
    DataSet.FieldByName(QStringLiteral("habilitado")).SetAsString(QStringLiteral("T"));
}

// Checked before the row is posted, so a refused name never reaches the
// pending changes; the code comes from the counter whatever the edit showed.
void TCartoesBandeiras::qryDadosBeforePost(TDataSet& DataSet) {
    ValidarDescricao(DataSet.FieldByName(QStringLiteral("descricao")).AsString());
    TField& equals = DataSet.FieldByName(QStringLiteral("id_equals"));
    if (!equals.IsNull()) equals.SetAsString(equals.AsString().trimmed().toUpper());
    if (DataSet.State() != dsInsert) return;
    TField& id = DataSet.FieldByName(QStringLiteral("id"));
    if (id.IsNull() || id.AsInteger() <= 0)
        id.SetAsInteger(Connection->ProximoValorGerador(QStringLiteral("GEN_CARTOES_BANDEIRAS_ID"), 1));
    TSequencias seq(*Ctx.Database, *Ctx.Transaction);
    DataSet.FieldByName(QStringLiteral("codigo"))
        .SetAsInteger(seq.ProximoValorSequencia(QStringLiteral("ult_cartoes_bandeiras"), CodigoEmpresaAtual(), 1));
}
