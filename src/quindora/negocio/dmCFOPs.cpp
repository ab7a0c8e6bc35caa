#include "dmCFOPs.h"

#include <Variants.h>

TCFOPs::TCFOPs(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.SQL().SetText(QStringLiteral("SELECT * \nFROM OPERACOES"));
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = QStringLiteral("OPERACOES");
    IBUpdateSQL1.RefreshSQL().SetText(QStringLiteral("select * from operacoes\nwhere\n  ACODNATOPE = :ACODNATOPE"));
    IBUpdateSQL1.ModifySQL().SetText(
        QStringLiteral("update operacoes\nset\n  ACODNATOPE = :ACODNATOPE,\n  ADESCNATOPE = :ADESCNATOPE,\n"
                       "  APLICACAO = :APLICACAO,\n  CALC_ICMS_INTER = :CALC_ICMS_INTER\nwhere\n"
                       "  ACODNATOPE = :OLD_ACODNATOPE"));
    IBUpdateSQL1.InsertSQL().SetText(
        QStringLiteral("insert into operacoes\n  (ACODNATOPE, ADESCNATOPE, APLICACAO, CALC_ICMS_INTER)\nvalues\n"
                       "  (:ACODNATOPE, :ADESCNATOPE, :APLICACAO, :CALC_ICMS_INTER)"));
    IBUpdateSQL1.DeleteSQL().SetText(QStringLiteral("delete from operacoes\nwhere\n  ACODNATOPE = :OLD_ACODNATOPE"));
}

bool TCFOPs::FindByKey(const QVariant& Key) {
    return AbrirPorChave(QStringLiteral("acodnatope"), VarIsNull(Key) ? QVariant() : QVariant(VarToStr(Key)));
}

bool TCFOPs::FindAll(const QString& Ordem, int Opcoes) {
    TDataSet& ds = GetDataSet();
    ds.Close();
    qryDados.Condicoes.Clear();
    if (Opcoes != -1 && Opcoes != 3) {
        if (Opcoes & 1) qryDados.Condicoes.Add(QStringLiteral("CFOP < '4'"));
        if (Opcoes & 2) qryDados.Condicoes.Add(QStringLiteral("CFOP > '4'"));
    }
    qryDados.Ordem = Ordem;
    qryDados.MontarSQL();
    ds.Open();
    return !IsEmpty();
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

bool TCFOPs::ObterDescricao(const QString& CFOP, QString& Descricao) {
    Descricao.clear();
    if (CFOP.isEmpty()) return false;
    TCFOPs CFOPs;
    if (!CFOPs.FindByKey(CFOP)) return false;
    CFOPs.GetDescricao(Descricao);
    return true;
}
