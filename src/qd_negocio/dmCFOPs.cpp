#include "dmCFOPs.h"

#include <dmConsulta.h>

#include "uSQLNegocio.h"

#include <Variants.h>

TCFOPs::TCFOPs(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("SELECT * \nFROM OPERACOES"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("OPERACOES");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("operacoes"),
                       QStringLiteral("ACODNATOPE ADESCNATOPE APLICACAO CALC_ICMS_INTER").split(u' '),
                       QStringLiteral("ACODNATOPE"));
}

bool TCFOPs::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("acodnatope"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key)));
}

bool TCFOPs::FindAll(const QString& Ordem, int Opcoes) {
    QStringList Condicoes;
    if (Opcoes != -1 && Opcoes != 3) {
        if (Opcoes & 1) Condicoes << QStringLiteral("CFOP < '4'");
        if (Opcoes & 2) Condicoes << QStringLiteral("CFOP > '4'");
    }
    qryDados.Ordem = Ordem;
    return AbrirComCondicoes(Condicoes);
}

bool TCFOPs::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("operacoes"), QStringLiteral("acodnatope"), VarToStr(Key));
}

void TCFOPs::GetDescricao(QString& Texto) { Texto = FieldByName(QStringLiteral("ADESCNATOPE")).AsString(); }

bool TCFOPs::GetCalcICMSInter() { return FieldByName(QStringLiteral("calc_icms_inter")).AsString() == u"T"; }

void TCFOPs::ObterDescricaoComCodigo(const QString& CFOP, bool ComCodigo, QString& Texto) {
    Texto.clear();
    if (CFOP.isEmpty()) return;
    TCFOPs CFOPs;
    QString Descricao;
    if (CFOPs.FindByKey(CFOP)) CFOPs.GetDescricao(Descricao);
    Texto = (ComCodigo ? CFOP + u'-' + Descricao : Descricao).left(60);
}

bool TCFOPs::ObterDescricao(const QString& CFOP, QString& Descricao, TDBContext Ctx) {
    Descricao.clear();
    if (CFOP.isEmpty()) return false;
    IConsultaPtr q = ::NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(QStringLiteral("select adescnatope from operacoes where acodnatope = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(CFOP);
    q->Open();
    if (q->IsEmpty()) return false;
    Descricao = q->Fields()[0].AsString();
    return true;
}
