#include "dmPaises.h"

#include "uSQLNegocio.h"

#include <dmConsulta.h>

#include <Variants.h>

TPaises::TPaises(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("select * from paises"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("paises");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("paises"), {QStringLiteral("CODIGO"), QStringLiteral("NOME")},
                       QStringLiteral("CODIGO"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
}

TPaises::~TPaises() { qryDados.AfterOpen = nullptr; }

bool TPaises::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("codigo"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key).trimmed()));
}

bool TPaises::FindAll(const QString& Ordem, int Opcoes) {
    Q_UNUSED(Opcoes);
    return AbrirTodos(Ordem.isEmpty() ? QStringLiteral("nome") : Ordem);
}

bool TPaises::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("paises"), QStringLiteral("codigo"), VarToStr(Key).trimmed());
}

bool TPaises::ObterNome(const QString& Codigo, QString& Nome) {
    Nome.clear();
    return LerPrimeiroTexto(QStringLiteral("select nome from paises where codigo = :codigo"),
                            {{QStringLiteral("codigo"), Codigo.trimmed()}}, Nome);
}

bool TPaises::ExisteNome(const QString& Nome) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from paises where nome = :nome"));
    Q->ParamByName(QStringLiteral("nome")).SetAsString(Nome);
    Q->Open();
    return Q->Fields()[0].AsInteger() > 0;
}

void TPaises::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
}
