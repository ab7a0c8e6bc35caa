#include "uReferenciasNota.h"


#include <DB.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uVarConst.h>

#include <QScopeGuard>
#include <QStringList>

namespace ReferenciasNota {

QVariant NotaPorCriterios(std::initializer_list<std::pair<const char*, QVariant>> Criterios) {
    QStringList condicoes;
    for (const auto& [coluna, valor] : Criterios) {
        if (valor.isNull() || !valor.isValid() || valor.toString().trimmed().isEmpty()) return {};
        condicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(coluna));
    }
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    // Only the fixed column names go into the text; the values are bound.
    q->GetSQL().SetText(QStringLiteral("select first 1 id from notas where %1 order by id")
                            .arg(condicoes.join(QStringLiteral(" and "))));
    for (const auto& [coluna, valor] : Criterios) q->Params().ParamByName(QLatin1String(coluna)).SetValue(valor);
    q->Open();
    return q->IsEmpty() ? QVariant() : q->GetFieldValue(QStringLiteral("id"));
}

std::optional<QVariant> NotaDaReferencia(TDataSet& Ref) {
    auto valor = [&](const char* Nome) { return Ref.FieldByName(QLatin1String(Nome)).Value(); };
    const QString tipo = Ref.FieldByName(QStringLiteral("TIPO")).AsString().toUpper();
    if (tipo == QStringLiteral("NFE")) return NotaPorCriterios({{"chave_acesso", valor("CHAVE_ACESSO")}});
    if (tipo == QStringLiteral("NF"))
        return NotaPorCriterios({{"documento", valor("DOCUMENTO")},
                                 {"serie", valor("SERIE")},
                                 {"modelo", valor("MODELO")},
                                 {"acgc", valor("CNPJ")}});
    if (tipo == QStringLiteral("ECF")) {
        // A coupon issued by an ECF (reference model 2D) is stored under the code book's model 37.
        const QVariant modelo = valor("MODELO").toString().trimmed() == u"2D"
                                    ? QVariant(TModelosDocFiscal::CupomFiscal())
                                    : valor("MODELO");
        return NotaPorCriterios({{"documento", valor("NUM_COO")}, {"modelo", modelo}, {"num_ecf", valor("NUM_ECF")}});
    }
    return std::nullopt;
}

void EditarVisao(TDataSet& Visao) {
    if (Visao.State() == dsEdit || Visao.State() == dsInsert) return;
    if (Visao.IsEmpty())
        Visao.Append();
    else
        Visao.Edit();
}

void PreencherDaNota(TDataSet& Visao, const QVariant& NotaId) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select documento, serie, auf, dvenda, acgc from notas where id = :id"));
    q->Params().ParamByName(QStringLiteral("id")).SetValue(NotaId);
    q->Open();
    EditarVisao(Visao);
    if (q->IsEmpty()) return;
    auto v = [&](const char* Nome) { return q->GetFieldValue(QLatin1String(Nome)); };
    Visao.FieldByName(QStringLiteral("DOCUMENTO")).SetValue(v("documento"));
    Visao.FieldByName(QStringLiteral("SERIE")).SetValue(v("serie"));
    Visao.FieldByName(QStringLiteral("UF")).SetValue(v("auf"));
    const QVariant data = v("dvenda");
    Visao.FieldByName(QStringLiteral("AAMM"))
        .SetValue(data.isNull() ? QVariant() : QVariant(FormatDateTime(QStringLiteral("yymm"), VarToDateTime(data))));
    Visao.FieldByName(QStringLiteral("CNPJ")).SetValue(v("acgc"));
}

void Gravar(TDataSet& Refs, int NotaId, TIBDatabase& Banco, TIBTransaction& Transacao) {
    static const char* const Colunas[] = {"uf", "aamm", "cnpj", "cpf", "modelo", "serie", "documento",
                                          "ie", "chave_acesso", "num_coo", "num_ecf", "nota_id_ref"};
    TIBSQL cmd;
    cmd.SetDatabase(&Banco);
    cmd.SetTransaction(&Transacao);
    cmd.SQL().SetText(QStringLiteral(
        "insert into notas_ref \r\n(nota_id, ref_id, tipo, uf, aamm, cnpj, cpf, modelo, serie, documento, ie, "
        "chave_acesso, num_coo, num_ecf, nota_id_ref)\r\nvalues \r\n(:nota_id, :ref_id, :tipo, :uf, :aamm, :cnpj, "
        ":cpf, :modelo, :serie, :documento, :ie, :chave_acesso, :num_coo, :num_ecf, :nota_id_ref)"));
    Refs.DisableControls();
    auto religar = qScopeGuard([&] { Refs.EnableControls(); });
    int ref = 1;
    for (Refs.First(); !Refs.Eof(); Refs.Next()) {
        cmd.ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
        cmd.ParamByName(QStringLiteral("ref_id")).SetAsInteger(ref++);
        cmd.ParamByName(QStringLiteral("tipo")).SetAsString(Refs.FieldByName(QStringLiteral("TIPO")).AsString().toUpper());
        for (const char* c : Colunas) {
            TField* f = Refs.FindField(QLatin1String(c));
            cmd.ParamByName(QLatin1String(c)).SetValue(f && !f->IsNull() ? f->Value() : QVariant());
        }
        cmd.ExecQuery();
    }
}

}  // namespace ReferenciasNota
