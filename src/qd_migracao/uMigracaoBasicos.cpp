// Payment methods, states and units; companies, tax rates and product
// groupings.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConnection.h>
#include <dmEmpresas.h>

#include <QRegularExpression>
#include <QSet>

#include <vector>

using namespace Migracao;

namespace MigracaoBasicos_impl {

// A source column's value, or Padrao where the row holds a null.
QVariant OuPadrao(const TIBSQL& Linha, const QString& Coluna, const QVariant& Padrao) {
    return ValorOuPadrao(Linha.FieldByName(Coluna), Padrao);
}

TPassoTabela Passo(const char* Controle, const char* Texto, TContagem Contagem, const char* Origem) {
    TPassoTabela p;
    p.Controle = QLatin1String(Controle);
    p.Texto = QString::fromUtf8(Texto);
    p.Contagem = Contagem;
    p.Origem = {QLatin1String(Origem)};
    return p;
}

// A grouping of products (classes, subclasses, categories): a row without a
// company is the first company's.
TPassoTabela Agrupamento(const char* Controle, const char* Texto, TContagem Contagem, const char* Origem,
                         QStringList Destino) {
    TPassoTabela p = Passo(Controle, Texto, Contagem, Origem);
    p.Destino = std::move(Destino);
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        D.ParamByName(QStringLiteral("acodempresa"))
            .SetValue(OuPadrao(L, QStringLiteral("acodempresa"), QStringLiteral("1")));
    };
    // Groupings are few and quick: a cancel waits for the next step.
    p.TestaCancelamento = false;
    return p;
}

// Copiar runs a pass whose statement has no "matching" to name a refused
// row by: the row's key, which the mapping keeps in Chave, joins its number.
template <typename F>
int NomeandoChave(QString& Recusada, const QString& Chave, F&& Copiar) {
    try {
        return Copiar();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception&) {
        if (!Recusada.isEmpty()) Recusada += QStringLiteral(" (") + Chave + u')';
        throw;
    }
}

}  // namespace MigracaoBasicos_impl

using namespace MigracaoBasicos_impl;

void TDatabaseMigrator::RegistrarPassosBasicos() {
    Ligar("ImportarEmpresas", [this] { ImportarEmpresas(); });
    Ligar("ImportarAliquotas", [this] { ImportarAliquotas(); });
    Ligar("ImportarFormasPgto", [this] { ImportarFormasPgto(); });
    Ligar("ImportarClasses", [this] { ImportarClasses(); });
    Ligar("ImportarSubclasses", [this] { ImportarSubclasses(); });
    Ligar("ImportarCategorias", [this] { ImportarCategorias(); });
    Ligar("ImportarUFs", [this] { ImportarUFs(); });
    Ligar("ImportarUnidadesMedida", [this] { ImportarUnidadesMedida(); });
}

void TDatabaseMigrator::ImportarFormasPgto() {
    ExecutarPasso(QStringLiteral("FORMAS_PGTO"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        const QString texto = QStringLiteral("Importando formas de pgto...");
        Mensagem(texto);
        // A method whose code the target has is the target's own: it stays
        // as it is. The codes are compared here rather than listed in the
        // source query, where a code that is no number would break it.
        QSet<QString> codigos;
        QStringList descricoes;
        {
            auto q = Comando(Destino, {QStringLiteral("select codigo, descricao from formas_pgto")});
            for (q->ExecQuery(); !q->Eof(); q->Next()) {
                codigos << q->Fields()[0].AsString().trimmed();
                descricoes << q->Fields()[1].AsString();
            }
        }
        const QString todas = descricoes.join(u',');
        std::vector<TParams> linhas;
        {
            auto q = Comando(Origem, {QStringLiteral("select * from formas_pgto order by id")});
            for (q->ExecQuery(); !q->Eof(); q->Next())
                if (!codigos.contains(q->FieldByName(QStringLiteral("codigo")).AsString().trimmed()))
                    linhas.push_back(q->Fields());
        }
        auto alvo = Comando(
            Destino,
            {QStringLiteral("update or insert into formas_pgto "),
             QStringLiteral("(codigo, descricao, flags, is_cash, linativo, nprzmedmin, nprzmedmax, niof,"),
             QStringLiteral(" ndesconto_max, tipo_doc, adm_cartao_id, permite_tef, acodnfce)"),
             QStringLiteral("values"),
             QStringLiteral("(:codigo, :descricao, :flags, :is_cash, :linativo, :nprzmedmin, :nprzmedmax, :niof, "
                            ":ndesconto_max,"),
             QStringLiteral(" :tipo_doc, :adm_cartao_id, :permite_tef, :acodnfce)"),
             QStringLiteral("matching (codigo)")});
        alvo->Prepare();
        // Before 6.110 the source knew neither TEF nor card administrators.
        const bool comTef = VersaoOrigem >= 6110;
        InicioPasso = ToQDateTime(Now());
        int n = 0;
        for (const TParams& linha : linhas) {
            ++n;
            TParams& d = alvo->Params();
            for (const char* c : {"codigo", "flags", "is_cash", "linativo", "nprzmedmin", "nprzmedmax", "niof",
                                  "ndesconto_max", "tipo_doc", "acodnfce"})
                d.ParamByName(QLatin1String(c)).SetValue(linha.ParamByName(QLatin1String(c)).Value());
            // A description found inside the target's is marked as imported;
            // an empty one, found inside any text, stays empty.
            QString descricao = linha.ParamByName(QStringLiteral("descricao")).AsString();
            if (!descricao.isEmpty() && todas.contains(descricao)) descricao += QStringLiteral("_imp");
            d.ParamByName(QStringLiteral("descricao")).SetAsString(descricao);
            if (comTef) {
                d.ParamByName(QStringLiteral("permite_tef"))
                    .SetValue(linha.ParamByName(QStringLiteral("permite_tef")).Value());
                d.ParamByName(QStringLiteral("adm_cartao_id"))
                    .SetValue(linha.ParamByName(QStringLiteral("adm_cartao_id")).Value());
            } else {
                d.ParamByName(QStringLiteral("permite_tef")).SetAsString(QStringLiteral("F"));
                d.ParamByName(QStringLiteral("adm_cartao_id")).Clear();
            }
            try {
                alvo->ExecQuery();
            } catch (const Exception&) {
                FLinhaRecusada = QStringLiteral("registro %1 (codigo=%2)")
                                     .arg(n)
                                     .arg(d.ParamByName(QStringLiteral("codigo")).AsString());
                throw;
            }
            TempoPasso = InicioPasso.msecsTo(ToQDateTime(Now()));
            Mensagem(QStringLiteral("%1: %2/%3").arg(texto).arg(n).arg(linhas.size()));
            if (CancelamentoSolicitado) Abort();
        }
        Contagens[ctFormasPgto] = n;

        // Our per-cashier rows keep no company, link or running total: the
        // drawer's value starts from zero and the fiscal printer's code is
        // the source's.
        TPassada ecf;
        ecf.Progresso = QStringLiteral("Atualizando o cód na ECF...");
        ecf.Origem = {QStringLiteral("select * from formpgto order by caixa_id, pagamento")};
        ecf.Destino = {QStringLiteral("update formpgto set"), QStringLiteral(" valor_em_cx = :valor_em_cx,"),
                       QStringLiteral(" acodecf = :acodecf"), QStringLiteral("where (caixa_id = :caixa_id) and"),
                       QStringLiteral(" (pagamento = :pagamento)")};
        QString chave;
        ecf.Mapear = [&chave](const TIBSQL&, TParams& D) {
            D.ParamByName(QStringLiteral("valor_em_cx")).SetAsInteger(0);
            chave = QStringLiteral("caixa_id=%1, pagamento=%2")
                        .arg(D.ParamByName(QStringLiteral("caixa_id")).AsString(),
                             D.ParamByName(QStringLiteral("pagamento")).AsString());
        };
        NomeandoChave(FLinhaRecusada, chave, [&] { return CopiarLinhas(Origem, Destino, ecf); });
    });
}

void TDatabaseMigrator::ImportarUFs() {
    TPassoTabela p = Passo("REGIOES", "Importando UF's...", ctRegioes, "select * from regioes order by auf");
    p.Destino = {QStringLiteral("update or insert into regioes"),
                 QStringLiteral("  (auf, anomeuf, nicmsvenda, nicmscompra, acoduf, destacaimpostoprafora, mva,"),
                 QStringLiteral("   nicmsvenda_nc, nicmsvenda_imp, nicmsvenda_imp_nc, nicmslocal, ie_st)"),
                 QStringLiteral("values"),
                 QStringLiteral("  (:auf, :anomeuf, :nicmsvenda, :nicmscompra, :acoduf, :destacaimpostoprafora, :mva,"),
                 QStringLiteral("   :nicmsvenda_nc, :nicmsvenda_imp, :nicmsvenda_imp_nc, :nicmslocal, :ie_st)"),
                 QStringLiteral("matching (auf)")};
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarUnidadesMedida() {
    ExecutarPasso(QStringLiteral("UNIDADES_MEDIDA"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(QStringLiteral("Importando unidades de medida..."));
        TPassada p;
        p.Progresso = QStringLiteral("Importando unidades...");
        p.Origem = {
            QStringLiteral("select distinct trim(aunidade) as unidade from produtos where aunidade is not null "
                           "union select distinct trim(aunidade2) as unidade from produtos where aunidade2 is "
                           "not null")};
        // A unit the target has keeps its description and its fractional
        // sale: the source knows only the code. A new one takes its key
        // from the generator the registry uses.
        p.Destino = {QStringLiteral("merge into unidades_medida d"),
                     QStringLiteral(" using (select cast(:unidade as varchar(6)) unidade, cast(:descricao as "
                                    "varchar(60)) descricao,"),
                     QStringLiteral("        cast(:venda_fracionada as char(1)) venda_fracionada from rdb$database) s"),
                     QStringLiteral(" on (d.unidade = s.unidade)"),
                     QStringLiteral(" when not matched then insert (id, unidade, descricao, venda_fracionada)"),
                     QStringLiteral("  values (next value for gen_unidades_medida_id, s.unidade, s.descricao, "
                                    "s.venda_fracionada)")};
        QString chave;
        p.Mapear = [&chave](const TIBSQL& L, TParams& D) {
            const QVariant unidade = L.FieldByName(QStringLiteral("unidade")).Value();
            D.ParamByName(QStringLiteral("descricao")).SetValue(unidade);
            D.ParamByName(QStringLiteral("venda_fracionada")).SetAsString(QStringLiteral("F"));
            chave = QStringLiteral("unidade=") + unidade.toString();
        };
        NomeandoChave(FLinhaRecusada, chave, [&] { return CopiarLinhas(Origem, Destino, p); });
    });
}

void TDatabaseMigrator::ImportarEmpresas() {
    TPassoTabela p = Passo("CADEMP", "Importando empresas...", ctEmpresas, "select * from cademp order by acodemp");
    p.Destino =
        Upsert(QStringLiteral("update or insert into cademp "),
               {QStringLiteral("(acodemp, arazaosocial, anomefantasia, aendereco, acep, abairro,"),
                QStringLiteral(" acidade, auf, afone, acgc, acgf, glogotipo, aemail, aenderecoweb,"),
                QStringLiteral(" afax, cod_municipio, crt, nnumero, im, anome_contato, aendereco_contato,"),
                QStringLiteral(" nnumero_end_contato, acompl_end_contato, abairro_contato, acidade_contato,"),
                QStringLiteral(" afone_contato, auf_contato, acep_contato, perfil_sped, equiparada_industria, "),
                QStringLiteral(" incl_prg_concessao_cred, cod_receita_sped)")},
               QStringLiteral("matching (acodemp)"));
    // 6.109 kept neither the municipal registration, the contact nor the
    // SPED profile.
    const bool recente = VersaoOrigem > 6109;
    p.Mapear = [recente](const TIBSQL& L, TParams& D) {
        const auto d = [&](const char* Coluna) -> TParam& { return D.ParamByName(QLatin1String(Coluna)); };
        d("auf").SetAsString(L.FieldByName(QStringLiteral("auf")).AsString());
        d("crt").SetValue(OuPadrao(L, QStringLiteral("crt"), 3));
        d("nnumero").SetValue(OuPadrao(L, QStringLiteral("nnumero"), 0));
        if (recente) {
            d("perfil_sped").SetValue(OuPadrao(L, QStringLiteral("perfil_sped"), QStringLiteral("A")));
        } else {
            for (const char* c :
                 {"im", "anome_contato", "aendereco_contato", "nnumero_end_contato", "acompl_end_contato",
                  "abairro_contato", "acidade_contato", "afone_contato", "auf_contato", "acep_contato"})
                d(c).Clear();
            d("perfil_sped").SetAsString(QStringLiteral("A"));
        }
        d("equiparada_industria").SetAsString(QStringLiteral("F"));
        d("incl_prg_concessao_cred").SetAsString(QStringLiteral("F"));
        d("cod_receita_sped").Clear();
    };
    CopiarTabela(p);
    // The later steps read the company in use (its state) from the copy.
    if (EmpresaAtual && EmpresaAtual->GetDataSet().Active()) EmpresaAtual->Refresh();
}

void TDatabaseMigrator::ImportarAliquotas() {
    TPassoTabela p =
        Passo("ALIQUOTAS", "Importando aliquotas...", ctAliquotas, "select * from aliquotas order by aliquota");
    // Our rates are one list for every company and keep no checksum.
    p.Destino = Upsert(QStringLiteral("update or insert into aliquotas "), {QStringLiteral("(aliquota, percentual)")},
                       QStringLiteral("matching (aliquota)"));
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        D.ParamByName(QStringLiteral("percentual")).SetValue(OuPadrao(L, QStringLiteral("percentual"), 0.0));
    };
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarClasses() {
    TPassoTabela p = Agrupamento(
        "CLASSES", "Importando classes...", ctClasses, "select * from classes order by acodclasse",
        Upsert(QStringLiteral("update or insert into classes "),
               {QStringLiteral("(acodclasse, adescricao, gfoto, acodempresa, ncomissao_vend, ndesconto_max,"),
                QStringLiteral(" ndesconto_max_ap, ncomissao_corretor, ncomissao_gerente)")},
               QStringLiteral("matching (acodclasse)")));
    const auto empresa = p.Mapear;
    p.Mapear = [empresa](const TIBSQL& L, TParams& D) {
        empresa(L, D);
        for (const char* c : {"ncomissao_vend", "ndesconto_max", "ndesconto_max_ap"})
            D.ParamByName(QLatin1String(c)).SetValue(OuPadrao(L, QLatin1String(c), 0));
        // The commissions of brokers and managers are set here, not brought.
        D.ParamByName(QStringLiteral("ncomissao_corretor")).SetAsInteger(0);
        D.ParamByName(QStringLiteral("ncomissao_gerente")).SetAsInteger(0);
    };
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarSubclasses() {
    CopiarTabela(Agrupamento("SUBCLASSES", "Importando subclasses...", ctSubclasses,
                             "select * from subclasses order by acodsubclasse",
                             Upsert(QStringLiteral("update or insert into subclasses "),
                                    {QStringLiteral("(acodsubclasse, adescricao, acodempresa)")},
                                    QStringLiteral("matching (acodsubclasse)"))));
}

void TDatabaseMigrator::ImportarCategorias() {
    CopiarTabela(Agrupamento("CATEGORIAS", "Importando categorias...", ctCategorias,
                             "select * from categoria order by acodcategoria",
                             Upsert(QStringLiteral("update or insert into categoria"),
                                    {QStringLiteral("(acodcategoria, adescricao, tipo, acodempresa)")},
                                    QStringLiteral("matching (acodcategoria)"))));
}
