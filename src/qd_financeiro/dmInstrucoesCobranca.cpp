#include "dmInstrucoesCobranca.h"

#include <IBUpdateSQL.h>
#include <Variants.h>
#include <dmBancos.h>
#include <dmConsulta.h>
#include <uTypes.h>

TInstrucoesCobranca::TInstrucoesCobranca(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    setObjectName(QStringLiteral("InstrucoesCobranca"));
    qryDados.Campos = QStringLiteral("a.*, b.adescricao nome_banco");
    qryDados.Tabelas = QStringLiteral("instrucoes_cobranca a left join bancos b on (a.acodbanco = b.acodbanco)");
    qryDados.Ordem = QStringLiteral("a.acodbanco, a.codigo");
    qryDados.MontarSQL();
    // Bank and code are the row's key: a code alone would reach the same
    // code of every other bank.
    IBUpdateSQL1.InsertSQL().SetText(QStringLiteral(
        "insert into instrucoes_cobranca (id, codigo, descricao, acodbanco) values (:id, :codigo, :descricao, "
        ":acodbanco)"));
    IBUpdateSQL1.ModifySQL().SetText(QStringLiteral(
        "update instrucoes_cobranca set codigo = :codigo, descricao = :descricao, acodbanco = :acodbanco where "
        "acodbanco = :OLD_ACODBANCO and codigo = :OLD_CODIGO"));
    IBUpdateSQL1.DeleteSQL().SetText(
        QStringLiteral("delete from instrucoes_cobranca where acodbanco = :OLD_ACODBANCO and codigo = :OLD_CODIGO"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TInstrucoesCobranca::~TInstrucoesCobranca() {
    qryDados.AfterOpen = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TInstrucoesCobranca::FindByKey(const QVariant& Key) {
    if (VarIsNull(Key)) return AbrirComCondicoes({QStringLiteral("a.codigo is null")});
    return AbrirComCondicoes({QStringLiteral("a.codigo = :codigo")}, {{QStringLiteral("codigo"), VarToStr(Key)}});
}

bool TInstrucoesCobranca::FindByBancoCodigo(const QString& CodBanco, const QString& Codigo) {
    return AbrirComCondicoes({QStringLiteral("a.acodbanco = :banco"), QStringLiteral("a.codigo = :codigo")},
                             {{QStringLiteral("banco"), CodBanco.trimmed()}, {QStringLiteral("codigo"), Codigo}});
}

bool TInstrucoesCobranca::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TInstrucoesCobranca::CheckExist(const QVariant& Key) {
    return !VarIsNull(Key) &&
           ExisteChave(QStringLiteral("instrucoes_cobranca"), QStringLiteral("codigo"), VarToStr(Key));
}

QString TInstrucoesCobranca::GetCodigo() { return FieldByName(QStringLiteral("codigo")).AsString(); }
QString TInstrucoesCobranca::GetDescricao() { return FieldByName(QStringLiteral("descricao")).AsString(); }
QString TInstrucoesCobranca::GetCodBanco() { return FieldByName(QStringLiteral("acodbanco")).AsString(); }

void TInstrucoesCobranca::SetCodBanco(const QString& Codigo) {
    FieldByName(QStringLiteral("acodbanco")).SetAsString(Codigo);
}

void TInstrucoesCobranca::Validar(const QString& Codigo, const QString& Descricao, const QString& CodBanco) {
    if (Codigo.size() != 2)
        throw uTypes::EValidationError(
            QString::fromUtf8("O código requer 2(dois) digitos, verifique e tente novamente."));
    if (Descricao.trimmed().isEmpty())
        throw uTypes::EValidationError(QString::fromUtf8("Informe uma descrição válida e tente novamente."));
    if (CodBanco.trimmed().isEmpty())
        throw uTypes::EValidationError(QString::fromUtf8("Informe um banco válido e tente novamente."));
}

// The bank's name follows its code as it is typed or chosen.
void TInstrucoesCobranca::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("acodbanco")).OnChange = [this](TField& F) {
        TBancos bancos(nullptr, Ctx);
        const QString codigo = F.AsString().trimmed();
        TField& nome = F.DataSet()->FieldByName(QStringLiteral("nome_banco"));
        if (!codigo.isEmpty() && bancos.FindByKey(codigo))
            nome.SetAsString(bancos.GetDescricao());
        else
            nome.Clear();
    };
}

void TInstrucoesCobranca::qryDadosBeforePost(TDataSet& DataSet) {
    Validar(DataSet.FieldByName(QStringLiteral("codigo")).AsString(),
            DataSet.FieldByName(QStringLiteral("descricao")).AsString(),
            DataSet.FieldByName(QStringLiteral("acodbanco")).AsString());
}
