#include "dmManTabelaNCM.h"

#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmNCM.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>

#include <QScopeGuard>

namespace dmManTabelaNCM_impl {

const QString FormatoPercentual = QStringLiteral("##0.00##");
const QString NaturezasAceitas = QStringLiteral("04,05,06,07,08,09");

// Delphi's list test of the old screen matched pieces of the text ("4" was
// in "04,05"), which let a one-digit code through: a code must be one of the list.
bool NaLista(const QString& Valor, const QString& Lista) {
    return !Valor.isEmpty() && Lista.split(u',').contains(Valor);
}

QString Aparado(TDataSet& D, const QString& Campo) { return D.FieldByName(Campo).AsString().trimmed(); }

const char* const OperadoresNumericos[] = {"=", ">", "<", ">=", "<=", "<>"};

bool OperadorValido(const QString& Operador, bool SoIgualDiferente) {
    if (SoIgualDiferente) return Operador == QStringLiteral("=") || Operador == QStringLiteral("<>");
    if (Operador == QStringLiteral("Entre")) return true;
    for (const char* o : OperadoresNumericos)
        if (Operador == QLatin1String(o)) return true;
    return false;
}

class TMontagem {
public:
    void Adicionar(const QString& Condicao) { FCondicoes << Condicao; }
    QString Parametro(const QVariant& Valor) {
        const QString nome = QStringLiteral("f%1").arg(FSql.Parametros.size() + 1);
        FSql.Parametros.append({nome, Valor});
        return u':' + nome;
    }
    void Comparar(const char* Coluna, const TFiltroNCM& F, bool SoIgualDiferente, bool Numero) {
        if (!F.Ativo || !OperadorValido(F.Operador, SoIgualDiferente)) return;
        const auto valor = [&](const QVariant& v) -> QVariant {
            if (!Numero) return v.toString().trimmed();
            bool ok = false;
            const double d = v.typeId() == QMetaType::QString ? StrToFloat(v.toString()) : v.toDouble(&ok);
            return d;
        };
        const QString coluna = QStringLiteral("t.") + QLatin1String(Coluna);
        if (F.Operador == QStringLiteral("Entre"))
            Adicionar(QStringLiteral("(%1 between %2 and %3)")
                          .arg(coluna, Parametro(valor(F.Valor)), Parametro(valor(F.Valor2))));
        else
            Adicionar(QStringLiteral("(%1 %2 %3)").arg(coluna, F.Operador, Parametro(valor(F.Valor))));
    }
    TFiltroSQL Resultado() {
        FSql.Condicao = FCondicoes.join(QStringLiteral(" and "));
        return FSql;
    }

private:
    QStringList FCondicoes;
    TFiltroSQL FSql;
};

}  // namespace dmManTabelaNCM_impl

using namespace dmManTabelaNCM_impl;

TFiltroSQL MontarFiltroNCM(const TFiltrosNCM& F) {
    TMontagem m;
    const QString texto = F.Texto.trimmed().toUpper();
    if (!texto.isEmpty()) {
        const char* coluna = F.CampoTexto == TFiltrosNCM::ctDescricao ? "t.descricao"
                             : F.CampoTexto == TFiltrosNCM::ctCEST    ? "t.cest"
                                                                      : "t.codigo";
        // Typed wider than the column: a text longer than a code is no error,
        // it only finds nothing.
        m.Adicionar(QStringLiteral("(%1 like cast(%2 as varchar(500)))")
                        .arg(QLatin1String(coluna),
                             m.Parametro(texto.contains(u'%') ? texto : texto + QStringLiteral("%"))));
    }
    m.Comparar("codigo_cst_pis_entrada", F.CSTPisEntrada, true, false);
    m.Comparar("codigo_cst_pis", F.CSTPisSaida, true, false);
    m.Comparar("codigo_cst_cofins_entrada", F.CSTCofinsEntrada, true, false);
    m.Comparar("codigo_cst_cofins", F.CSTCofinsSaida, true, false);
    m.Comparar("nat_receita_pis", F.NatReceitaPis, false, false);
    m.Comparar("nat_receita_cofins", F.NatReceitaCofins, false, false);
    m.Comparar("perc_pis", F.PercPis, false, true);
    m.Comparar("perc_cofins", F.PercCofins, false, true);
    m.Comparar("perc_fcp", F.PercFCP, false, true);
    m.Comparar("perc_mva_original", F.PercMVA, false, true);
    m.Comparar("perc_ipi", F.PercIPI, false, true);
    if (F.CEST == TFiltrosNCM::cestVazio) m.Adicionar(QStringLiteral("((t.cest is null) or (t.cest = ''))"));
    if (F.CEST == TFiltrosNCM::cestPreenchido) m.Adicionar(QStringLiteral("((t.cest is not null) and (t.cest <> ''))"));
    if (F.Status != TFiltrosNCM::stTodos)
        m.Adicionar(QStringLiteral("(t.tabela_oficial = %1)")
                        .arg(m.Parametro(F.Status == TFiltrosNCM::stOficial ? QStringLiteral("T") : QStringLiteral("F"))));
    return m.Resultado();
}

// ---- TManTabelaNCMModel ---------------------------------------------------------

TManTabelaNCMModel::TManTabelaNCMModel(QObject* Owner) : QObject(Owner) {
    FSessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    qryDados.SetDatabase(&FSessao->GetDatabase());
    qryDados.SetTransaction(&FSessao->GetTransaction());
    qryDados.setObjectName(QStringLiteral("qryDados"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    dspDados.SetUpdateMode(upWhereChanged);
    dspDados.SetUpdateTableName(QStringLiteral("TABELA_NCM"));
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        D.FieldByName(QStringLiteral("codigo")).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
    };
    cdsDados.SetProvider(&dspDados);
    cdsDados.BeforeOpen = [this](TDataSet&) {
        if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    };
    cdsDados.AfterOpen = [this](TDataSet&) { DadosAfterOpen(); };
    // The first refused row stops the apply; Salvar reports it.
    cdsDados.OnReconcileError = [](TClientDataSet&, EReconcileError&, TUpdateKind, TReconcileAction& Action) {
        Action = raAbort;
    };
    qryDados.SQL().SetText(QStringLiteral("select t.* from tabela_ncm t where (1 = 0)"));
    cdsDados.Open();
    ListarCSTsAceitos();
}

TManTabelaNCMModel::~TManTabelaNCMModel() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.BeforeOpen = nullptr;
    cdsDados.OnReconcileError = nullptr;
    cdsDados.Close();
}

void TManTabelaNCMModel::ListarCSTsAceitos() {
    const auto listar = [this](const QString& Sql) {
        IConsultaPtr q = FSessao->NovaConsulta();
        if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
        q->GetSQL().SetText(Sql);
        q->Open();
        QStringList codigos;
        for (q->First(); !q->Eof(); q->Next()) codigos << q->FieldByName(QStringLiteral("codigo")).AsString().trimmed();
        q->Close();
        return codigos.join(u',');
    };
    FCSTsSaida = listar(QStringLiteral(
        "select codigo from cst_pis_cofins where (codigo between '01' and '49') or (codigo = '99') order by codigo"));
    FCSTsEntrada = listar(QStringLiteral("select * from cst_pis_cofins where (codigo > '49') order by codigo"));
    FDescricoes.clear();
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select codigo, descricao from cst_pis_cofins order by codigo"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        FDescricoes.append({q->FieldByName(QStringLiteral("codigo")).AsString().trimmed(),
                            q->FieldByName(QStringLiteral("descricao")).AsString()});
    q->Close();
}

QList<QPair<QString, QString>> TManTabelaNCMModel::Situacoes(bool Entrada) const {
    const QString lista = Entrada ? FCSTsEntrada : FCSTsSaida;
    QList<QPair<QString, QString>> r;
    for (const auto& d : FDescricoes)
        if (NaLista(d.first, lista)) r.append(d);
    return r;
}

const QList<QPair<QString, QString>>& TManTabelaNCMModel::Colunas() {
    static const QList<QPair<QString, QString>> colunas = [] {
        QList<QPair<QString, QString>> c = {
            {QStringLiteral("codigo"), QStringLiteral("Código")},
            {QStringLiteral("descricao"), QStringLiteral("Descrição")},
            {QStringLiteral("nat_receita_pis"), QStringLiteral("Nat. Rec. PIS")},
            {QStringLiteral("perc_pis"), QStringLiteral("% PIS")},
            {QStringLiteral("codigo_cst_pis"), QStringLiteral("CST PIS Sai")},
            {QStringLiteral("codigo_cst_pis_entrada"), QStringLiteral("CST PIS Ent")},
            {QStringLiteral("cest"), QStringLiteral("Cód. CEST")},
            {QStringLiteral("nat_receita_cofins"), QStringLiteral("Nat. Rec. COFINS")},
            {QStringLiteral("perc_cofins"), QStringLiteral("% COFINS")},
            {QStringLiteral("codigo_cst_cofins"), QStringLiteral("CST COFINS Sai")},
            {QStringLiteral("codigo_cst_cofins_entrada"), QStringLiteral("CST COFINS Ent")},
            {QStringLiteral("perc_mva_original"), QStringLiteral("% MVA Original")},
            {QStringLiteral("perc_ipi"), QStringLiteral("% IPI")},
            {QStringLiteral("perc_fcp"), QStringLiteral("% FCP")},
        };
        // The state rates grouped by region, as the grid's headers show them.
        for (const char* uf : {"ce", "pi", "ma", "pe", "pb", "rn", "ba", "se", "al", "mg", "sp", "es", "rj", "rr",
                               "ap", "ac", "pa", "am", "ro", "to", "ms", "mt", "df", "go", "pr", "sc", "rs"})
            c.append({QStringLiteral("perc_fcp_") + QLatin1String(uf),
                      QStringLiteral("% FCP ") + QString::fromLatin1(uf).toUpper()});
        return c;
    }();
    return colunas;
}

void TManTabelaNCMModel::DadosAfterOpen() {
    for (const auto& [nome, rotulo] : Colunas()) {
        TField* f = cdsDados.FindField(nome);
        if (!f) continue;
        f->SetDisplayLabel(rotulo);
        f->SetRequired(false);
        if (nome.startsWith(QStringLiteral("perc_"))) {
            f->SetDisplayFormat(FormatoPercentual);
            f->OnValidate = &TValidadorCampos::ValidarPercentual;
        }
    }
    cdsDados.FieldByName(QStringLiteral("codigo")).SetReadOnly(true);
    cdsDados.FieldByName(QStringLiteral("cest")).OnValidate = [](TField& f) { ValidarCEST(f.AsString()); };
    for (const char* c : {"codigo_cst_pis_entrada", "codigo_cst_cofins_entrada"})
        cdsDados.FieldByName(QLatin1String(c)).OnValidate = [this](TField& f) { ValidarCSTEntrada(f.AsString()); };
    cdsDados.FieldByName(QStringLiteral("codigo_cst_pis")).OnValidate = [this](TField& f) {
        CSTSaidaValidate(f, QStringLiteral("nat_receita_pis"), "PIS");
    };
    cdsDados.FieldByName(QStringLiteral("codigo_cst_cofins")).OnValidate = [this](TField& f) {
        CSTSaidaValidate(f, QStringLiteral("nat_receita_cofins"), "COFINS");
    };
    cdsDados.FieldByName(QStringLiteral("nat_receita_pis")).OnValidate = [this](TField& f) {
        NatReceitaValidate(f, QStringLiteral("codigo_cst_pis"), "PIS");
    };
    cdsDados.FieldByName(QStringLiteral("nat_receita_cofins")).OnValidate = [this](TField& f) {
        NatReceitaValidate(f, QStringLiteral("codigo_cst_cofins"), "COFINS");
    };
}

void TManTabelaNCMModel::ValidarCEST(const QString& Valor) {
    if (Valor.isEmpty()) return;
    if (Valor.size() != 7)
        throw uAppCore::EValidationError(
            QStringLiteral("Valor informado inválido. só será permitido um código com 7 digitos"));
    for (QChar c : Valor)
        if (c < u'0' || c > u'9')
            throw uAppCore::EValidationError(QStringLiteral("Valor informado inválido. Só serão permitidos números."));
}

void TManTabelaNCMModel::ValidarCSTEntrada(const QString& Valor) const {
    const QString v = Valor.trimmed();
    if (!v.isEmpty() && !NaLista(v, FCSTsEntrada))
        throw uAppCore::EValidationError(QStringLiteral("Valor informado inválido. Valores aceitos: ") + FCSTsEntrada);
}

void TManTabelaNCMModel::ValidarCSTSaida(const QString& Valor) const {
    const QString v = Valor.trimmed();
    if (!v.isEmpty() && !NaLista(v, FCSTsSaida))
        throw uAppCore::EValidationError(QStringLiteral("Valor informado inválido. Valores aceitos: ") + FCSTsSaida);
}

void TManTabelaNCMModel::CSTSaidaValidate(TField& Campo, const QString& Natureza, const char* Tributo) {
    ValidarCSTSaida(Campo.AsString());
    TField& natureza = cdsDados.FieldByName(Natureza);
    if (natureza.AsString().trimmed().isEmpty() || NaLista(Campo.AsString().trimmed(), NaturezasAceitas)) return;
    const QString pergunta = QStringLiteral("Para o CST do %1 informado, não poderá informar o Código da Natureza da "
                                            "Receita do %1. Deseja apagar o Código da Natureza?")
                                 .arg(QLatin1String(Tributo));
    // No keeps the old situation without a word.
    if (!Perguntar || !Perguntar(pergunta, QStringLiteral("Apagar Código da Natureza"))) Abort();
    natureza.Clear();
}

void TManTabelaNCMModel::NatReceitaValidate(TField& Campo, const QString& CST, const char* Tributo) {
    const bool aceita = NaLista(Aparado(cdsDados, CST), NaturezasAceitas);
    const bool preenchida = !Campo.AsString().trimmed().isEmpty();
    if (!aceita && preenchida)
        throw uAppCore::EValidationError(
            QStringLiteral("Somente é possível informar se os valores do CST do %1 de Saída for 04,05,06,07,08,09")
                .arg(QLatin1String(Tributo)));
    if (aceita && !preenchida)
        throw uAppCore::EValidationError(QStringLiteral("Para o CST do %1 de saída informado, é necessário informar o "
                                                        "Código da Natureza da Receita do %1.")
                                             .arg(QLatin1String(Tributo)));
}

void TManTabelaNCMModel::Pesquisar(const TFiltrosNCM& Filtros) {
    const TFiltroSQL filtro = MontarFiltroNCM(Filtros);
    cdsDados.Close();
    QString sql = QStringLiteral("select t.* from tabela_ncm t");
    if (Filtros.ApenasLigadosProdutos)
        sql += QStringLiteral(" inner join produtos p on (t.codigo = p.class_fiscal and p.acodempresa = :empresa)");
    if (!filtro.Condicao.isEmpty()) sql += QStringLiteral(" where ") + filtro.Condicao;
    qryDados.SQL().SetText(sql);
    if (Filtros.ApenasLigadosProdutos)
        qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    for (const auto& [nome, valor] : filtro.Parametros) {
        TParam& p = qryDados.ParamByName(nome);
        if (valor.typeId() == QMetaType::Double)
            p.SetAsFloat(valor.toDouble());
        else
            p.SetAsString(valor.toString());
    }
    cdsDados.Open();
}

bool TManTabelaNCMModel::TemAlteracoes() const {
    return cdsDados.Active() && (cdsDados.State() == dsEdit || cdsDados.State() == dsInsert || cdsDados.ChangeCount() > 0);
}

void TManTabelaNCMModel::Salvar() {
    if (cdsDados.State() == dsEdit || cdsDados.State() == dsInsert) cdsDados.Post();
    if (cdsDados.ChangeCount() == 0) return;
    TIBTransaction& t = FSessao->GetTransaction();
    if (!t.InTransaction()) FSessao->StartTransaction();
    try {
        if (cdsDados.ApplyUpdates(0) != 0) {
            QString mensagem = QStringLiteral("Erro aplicando alterações");
            if (const std::exception_ptr erro = dspDados.FirstApplyError()) {
                try {
                    std::rethrow_exception(erro);
                } catch (const Exception& e) {
                    mensagem = e.Message();
                } catch (const std::exception& e) {
                    mensagem = QString::fromUtf8(e.what());
                }
            }
            throw EDatabaseError(mensagem);
        }
        FSessao->Commit();
    } catch (...) {
        // Rolling back puts the rows written before the refused one back in
        // the change log: the whole save stays pending.
        if (t.InTransaction()) {
            try {
                FSessao->Rollback();
            } catch (const Exception&) {
                // The save's own error is the one to report.
            }
        }
        throw;
    }
}

void TManTabelaNCMModel::CopiarValorParaTodos(const QString& Campo) {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    TField& campo = cdsDados.FieldByName(Campo);
    if (campo.ReadOnly()) return;
    if (cdsDados.State() == dsEdit || cdsDados.State() == dsInsert) cdsDados.Post();
    const QVariant valor = campo.Value();
    const TBookmark atual = cdsDados.GetBookmark();
    cdsDados.DisableControls();
    auto devolver = qScopeGuard([&] {
        if (cdsDados.BookmarkValid(atual)) cdsDados.GotoBookmark(atual);
        cdsDados.EnableControls();
    });
    for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next()) {
        if (campo.Value() == valor) continue;
        cdsDados.Edit();
        try {
            campo.SetValue(valor);
            cdsDados.Post();
        } catch (...) {
            cdsDados.Cancel();
            throw;
        }
    }
}
