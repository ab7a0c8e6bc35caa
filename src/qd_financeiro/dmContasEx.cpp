#include "dmContasEx.h"

#include "uMovimentacaoContas.h"

#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>

#include <QHash>

QString ObterSQLContasTitular() {
    return QStringLiteral(R"(select ct.id, ct.nome, ct.numero, ct.saldo, ct.saldoinicial, ct.datacriacao,
ct.data_ult_mov, ct.tipo, ct.permite_saldo_negat, ct.cliente_id,
ct.limite, ct.check_limite, ct.fornecedor_id, ct.bloqueada, ct.motivo,
ct.acodempresa, ct.grupo_id, ct.sinal, cl.anome as titular
from contas ct inner join cliente cl on (ct.cliente_id = cl.acodcliente)
union
select ct.id, ct.nome, ct.numero, ct.saldo, ct.saldoinicial, ct.datacriacao,
ct.data_ult_mov, ct.tipo, ct.permite_saldo_negat, ct.cliente_id,
ct.limite, ct.check_limite, ct.fornecedor_id, ct.bloqueada, ct.motivo,
ct.acodempresa, ct.grupo_id, ct.sinal, fn.arazaosocial
from contas ct inner join fornecedor fn on (fn.acodfornecedor = ct.fornecedor_id)
union
select ct.id, ct.nome, ct.numero, ct.saldo, ct.saldoinicial, ct.datacriacao,
ct.data_ult_mov, ct.tipo, ct.permite_saldo_negat, ct.cliente_id,
ct.limite, ct.check_limite, ct.fornecedor_id, ct.bloqueada, ct.motivo,
ct.acodempresa, ct.grupo_id, ct.sinal, v.anome
from contas ct inner join vendedores v on (v.conta_id = ct.id)
union
select ct.id, ct.nome, ct.numero, ct.saldo, ct.saldoinicial, ct.datacriacao,
ct.data_ult_mov, ct.tipo, ct.permite_saldo_negat, ct.cliente_id,
ct.limite, ct.check_limite, ct.fornecedor_id, ct.bloqueada, ct.motivo,
ct.acodempresa, ct.grupo_id, ct.sinal, cast(null as varchar(45))
from contas ct left join vendedores v on (v.conta_id = ct.id)
where ct.cliente_id is null and ct.fornecedor_id is null and v.conta_id is null)");
}

TContasEx::TContasEx(QObject* Owner, TDBContext Ctx) : TContas(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("*");
    qryDados.Tabelas = u'(' + ObterSQLContasTitular() + QStringLiteral(") ct");
    qryDados.Ordem = QStringLiteral("NOME");
    FindByKey(-1);
}

QString TContasEx::GetTitular() { return FieldByName(QStringLiteral("TITULAR")).AsString(); }

QList<TContaEncontrada> PesquisarContas(TDBContext Ctx, const QString& Texto, bool PorTitular, int Usuario,
                                        bool Supervisor) {
    const QString texto = Texto.trimmed().toUpper();
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    QString sql = QStringLiteral("select * from (") + ObterSQLContasTitular() +
                  QStringLiteral(") vw where vw.acodempresa = :acodempresa");
    // "starting with" keeps a typed "%" or "_" a plain character.
    if (!texto.isEmpty())
        sql += PorTitular ? QStringLiteral(" and vw.titular starting with :texto")
                          : QStringLiteral(" and vw.nome starting with :texto");
    q->GetSQL().SetText(sql);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (!texto.isEmpty()) q->ParamByName(QStringLiteral("texto")).SetAsString(texto);
    q->Open();
    TContas grupos(nullptr, Ctx);
    QHash<int, bool> abertos;  // a group's answer, asked once however many rows it holds
    const auto aberto = [&](const QVariant& Grupo) {
        if (Supervisor || Grupo.isNull()) return true;
        const auto achado = abertos.constFind(Grupo.toInt());
        if (achado != abertos.constEnd()) return *achado;
        return abertos[Grupo.toInt()] = UsuarioPodeAbrirGrupo(grupos, Grupo, Usuario, Supervisor);
    };
    QList<TContaEncontrada> contas;
    for (q->First(); !q->Eof(); q->Next()) {
        TContaEncontrada c{q->FieldByName(QStringLiteral("ID")).AsInteger(), q->FieldByName(QStringLiteral("NOME")).AsString(),
                           q->FieldByName(QStringLiteral("TITULAR")).AsString(),
                           q->FieldByName(QStringLiteral("TIPO")).AsString().trimmed(),
                           q->FieldByName(QStringLiteral("SALDO")).AsCurrency()};
        const QVariant grupo = q->FieldByName(QStringLiteral("GRUPO_ID")).AsVariant();
        if (aberto(VarIsNull(grupo) ? QVariant() : grupo) && (c.Tipo != QLatin1String("G") || aberto(c.ID)))
            contas.append(c);
    }
    return contas;
}
