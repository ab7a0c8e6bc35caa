#include "uManProdutos.h"

#include <SysUtils.h>
#include <Variants.h>
#include <dmBaseProdutos.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCoreCampos.h>
#include <uAppCoreValidadores.h>
#include <ztDBUtils.h>

#include <QScopeGuard>

#include <cmath>

namespace uManProdutos_impl {

const char* const CamposMan =
    "p.id, p.acodproduto, p.acodbarras, p.areferencia, p.adescricao, p.aunidade,\n"
    "u.descricao descr_unidade, p.alegendaaliquota, p.ncomisvend, p.nfatorreducao, p.aclasse,\n"
    "cl.adescricao as descr_classe, asituacaotrib, p.asubclasse, sc.adescricao as descr_subclasse,\n"
    "p.icodforn, fn.arazaosocial as fornecedor, p.fabricante_id, fb.arazaosocial as fabricante,\n"
    "p.cod_anp, p.class_fiscal, p.class_abc, p.alocalizacao, p.lsainalistadeprecos, p.lpesavel,\n"
    "p.linativo, p.aembalagem, p.cst_ipi, p.venda_frac, p.cest, p.cod_conta_ctb, p.num_fci,\n"
    "p.marca_id, m.descricao descr_marca, p.nestoqatual, p.nestoqreserv, p.nestoqbloq,\n"
    "p.nestoquemin, p.nestoquemax, p.npontoressup, p.lbalanco, tncm.descricao descr_ncm,\n"
    "a.descricao descr_anp, 'F' tem_erro, p.nicmsvenda, p.aposicaoaliquota, p.nqtdeatacado,\n"
    "p.noutros, p.marca, p.product_id";

const char* const TabelasMan =
    "produtos p\n"
    "left join classes cl on (p.aclasse = cl.acodclasse)\n"
    "left join subclasses sc on (p.asubclasse = sc.acodsubclasse)\n"
    "left join fornecedor fn on (p.icodforn = fn.acodfornecedor)\n"
    "left join fornecedor fb on (p.fabricante_id = fb.acodfornecedor)\n"
    "left join tabela_ncm tncm on (p.class_fiscal = tncm.codigo)\n"
    "left join anp a on (p.cod_anp = a.codigo)\n"
    "left join unidades_medida u on (p.aunidade = u.unidade)\n"
    "left join marcas m on (p.marca_id = m.id)";

struct TRotuloMan {
    const char* Campo;
    const char* Rotulo;
    const char* Formato;
};
const TRotuloMan RotulosMan[] = {
    {"id", "#", "0000000"},
    {"acodproduto", "Código", ""},
    {"acodbarras", "Cód. Barras", ""},
    {"adescricao", "Descrição", ""},
    {"areferencia", "Referência", ""},
    {"aunidade", "Und", ""},
    {"descr_unidade", "Descrição", ""},
    {"nestoqatual", "Atual", "###,###,##0.###"},
    {"nestoquemin", "Mínimo", "###,###,##0.###"},
    {"nestoquemax", "Máximo", "###,###,##0.###"},
    {"npontoressup", "Ponto de Ressup.", "###,###,##0.###"},
    {"asituacaotrib", "CST Icms", ""},
    {"alegendaaliquota", "Alíq. ICMS(CF)", ""},
    {"cst_ipi", "CST Ipi", ""},
    {"venda_frac", "Venda Frac.", ""},
    {"cest", "Cód. CEST", ""},
    {"num_fci", "No. FCI", ""},
    {"ncomisvend", "% Comissão", "###,###,##0.00#"},
    {"nqtdeatacado", "Qtde Atacado", "###,###,##0.###"},
    {"noutros", "% Desconto", "###,###,##0.00#"},
    {"nicmsvenda", "% Icms Vda", "###,###,##0.00#"},
    {"nfatorreducao", "Fator Red.", ""},
    {"aclasse", "Código", "00000"},
    {"asubclasse", "Código", "00000"},
    {"descr_classe", "Descrição", ""},
    {"descr_subclasse", "Descrição", ""},
    {"icodforn", "Código", "000000"},
    {"fabricante_id", "Código", "000000"},
    {"fornecedor", "Nome", ""},
    {"fabricante", "Nome", ""},
    {"cod_anp", "Código", ""},
    {"class_fiscal", "Código", ""},
    {"descr_anp", "Descrição", ""},
    {"descr_ncm", "Descrição", ""},
    {"class_abc", "Classe ABC", ""},
    {"alocalizacao", "Localização", ""},
    {"lpesavel", "Pesável", ""},
    {"linativo", "Inativo", ""},
    {"lbalanco", "Balanço", ""},
    {"lsainalistadeprecos", "Lista de Preço", ""},
    {"aembalagem", "Embalagem", ""},
    {"cod_conta_ctb", "Cód. Conta Contábil", ""},
    {"marca", "Marca (Será removido em breve)", ""},
    {"marca_id", "Código", "00000"},
    {"descr_marca", "Descrição", ""},
    {"aposicaoaliquota", "Pos. Alíq.", ""},
};

// What a refused save names: the labels above say "Código" for many codes.
QString NomeDoCampoMan(const QString& Campo) {
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("class_fiscal"), QStringLiteral("NCM")},
        {QStringLiteral("cod_anp"), QStringLiteral("ANP")},
        {QStringLiteral("aclasse"), QStringLiteral("Grupo")},
        {QStringLiteral("asubclasse"), QStringLiteral("Sub-Grupo")},
        {QStringLiteral("icodforn"), QStringLiteral("Fornecedor")},
        {QStringLiteral("fabricante_id"), QStringLiteral("Fabricante")},
        {QStringLiteral("marca_id"), QStringLiteral("Marca")},
        {QStringLiteral("aunidade"), QStringLiteral("Unidade")},
        {QStringLiteral("lbalanco"), QStringLiteral("Em balanço")},
    };
    if (const auto i = nomes.find(Campo); i != nomes.end()) return *i;
    for (const TRotuloMan& r : RotulosMan)
        if (Campo == QLatin1String(r.Campo)) return QString::fromUtf8(r.Rotulo);
    return Campo;
}

// The code columns with a description beside them, and the statement that reads it.
struct TDescricaoMan {
    const char* Campo;
    const char* Descricao;
    const char* Sql;
    bool Inteiro;
    bool PorEmpresa;
};
const TDescricaoMan DescricoesMan[] = {
    {"aclasse", "descr_classe",
     "select adescricao from classes where acodclasse = :codigo and acodempresa = :acodempresa", true, true},
    {"asubclasse", "descr_subclasse",
     "select adescricao from subclasses where acodsubclasse = :codigo and acodempresa = :acodempresa", true, true},
    {"icodforn", "fornecedor",
     "select arazaosocial from fornecedor where acodfornecedor = :codigo and acodempresa = :acodempresa", true, true},
    {"fabricante_id", "fabricante",
     "select arazaosocial from fornecedor where acodfornecedor = :codigo and acodempresa = :acodempresa", true, true},
    {"aunidade", "descr_unidade", "select descricao from unidades_medida where unidade = :codigo", false, false},
    {"marca_id", "descr_marca", "select descricao from marcas where id = :codigo", true, false},
};

const TDescricaoMan* DescricaoDeMan(const QString& Campo) {
    for (const TDescricaoMan& d : DescricoesMan)
        if (Campo == QLatin1String(d.Campo)) return &d;
    return nullptr;
}

// The code columns checked against their registry, and what a code nobody registered says.
struct TCadastroMan {
    const char* Campo;
    const char* Sql;
    const char* NaoCadastrado;
    bool Inteiro;
    bool PorEmpresa;
};
const TCadastroMan CadastrosMan[] = {
    {"icodforn", "select count(*) from fornecedor where acodfornecedor = :codigo and acodempresa = :acodempresa",
     "Fornecedor não cadastrado.", true, true},
    {"fabricante_id", "select count(*) from fornecedor where acodfornecedor = :codigo and acodempresa = :acodempresa",
     "Fabricante não cadastrado.", true, true},
    {"aclasse", "select count(*) from classes where acodclasse = :codigo and acodempresa = :acodempresa",
     "Grupo não cadastrado.", true, true},
    {"asubclasse", "select count(*) from subclasses where acodsubclasse = :codigo and acodempresa = :acodempresa",
     "Sub-Grupo não cadastrado.", true, true},
    {"marca_id", "select count(*) from marcas where id = :codigo", "Marca não cadastrada.", true, false},
    {"class_fiscal", "select count(*) from tabela_ncm where codigo = :codigo", "NCM não cadastrado.", false, false},
    {"cod_anp", "select count(*) from anp where codigo = :codigo", "ANP não cadastrado.", false, false},
    {"aunidade", "select count(*) from unidades_medida where unidade = :codigo", "Unidade de medida não cadastrada.",
     false, false},
};

// The columns that take digits only (the unit takes upper-case letters too).
const QStringList SoDigitosMan = {
    QStringLiteral("icodforn"),      QStringLiteral("fabricante_id"), QStringLiteral("aclasse"),
    QStringLiteral("asubclasse"),    QStringLiteral("marca_id"),      QStringLiteral("class_fiscal"),
    QStringLiteral("cod_anp"),       QStringLiteral("asituacaotrib"), QStringLiteral("cst_ipi"),
    QStringLiteral("cest")};

bool DigitosMan(const QString& Texto, bool Letras) {
    for (const QChar c : Texto)
        if (!(c >= u'0' && c <= u'9') && !(Letras && c >= u'A' && c <= u'Z')) return false;
    return true;
}

[[noreturn]] void InvalidoMan(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

// The first field of Sql's first row, codes bound as the registry keeps them.
QVariant LerMan(const char* Sql, const QString& Codigo, bool Inteiro, bool PorEmpresa) {
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext{});
    q->GetSQL().SetText(QString::fromLatin1(Sql));
    if (Inteiro)
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo.toInt());
    else
        q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    if (PorEmpresa) q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields()[0].Value();
}

// The views of the screen; each list is the six leading names and its own.
const char* const LideresMan = "acodproduto,acodbarras,areferencia,adescricao,aunidade,descr_unidade";
const struct {
    const char* Titulo;
    const char* Campos;
} ListaVisoesMan[] = {
    {"(Todos)", nullptr},
    {"Configurar para edição da localização", "alocalizacao"},
    {"Configurar para edição dos campos de parâmetros para determinação de preços", "nqtdeatacado,ncomisvend,noutros"},
    {"Configurar para edição dos campos fiscais",
     "cest,nicmsvenda,nfatorreducao,asituacaotrib,alegendaaliquota,aposicaoaliquota,cst_ipi,num_fci,cod_conta_ctb"},
    {"Configurar para edição dos campos de estoque", "nestoquemin,nestoquemax,npontoressup"},
    {"Configurar para edição do NCM (Nomenclatura comum do mercosul)", "class_fiscal,descr_ncm"},
    {"Configurar para edição do ANP (Agência nacional do petróleo)", "cod_anp,descr_anp"},
    {"Configurar para edição do grupo", "aclasse,descr_classe"},
    {"Configurar para edição do sub-grupo", "asubclasse,descr_subclasse"},
    {"Configurar para edição do fornecedor", "icodforn,fornecedor"},
    {"Configurar para edição do fabricante", "fabricante_id,fabricante"},
    {"Configurar para edição da marca", "marca,marca_id,descr_marca"},
    {"Configurar para edição dos campos de marcação (Em balanço, inativo, venda fracionada e etc)",
     "lpesavel,linativo,lbalanco,lsainalistadeprecos,venda_frac"},
    {"Configurar para edição da qtde embalagem", "aembalagem"},
};

// The fields of the history, in the order their lines are written.
const char* const CamposHistoricoMan[] = {
    "class_fiscal", "ncomisvend",  "aclasse",        "asubclasse",    "fabricante_id", "icodforn",
    "marca_id",     "linativo",    "lpesavel",       "venda_frac",    "lsainalistadeprecos", "lbalanco",
    "nestoquemin",  "nestoquemax", "npontoressup",   "nfatorreducao", "alocalizacao",  "cod_anp",
    "cest",         "nicmsvenda",  "asituacaotrib",  "alegendaaliquota", "aposicaoaliquota", "cst_ipi",
    "num_fci",      "cod_conta_ctb", "aembalagem",   "aunidade",      "nqtdeatacado",  "noutros",
    "marca"};

// Shown beside the codes, or computed: never written, never used to find the row.
const char* const SoLeituraMan[] = {"acodproduto", "acodbarras", "adescricao", "areferencia", "descr_classe",
                                 "descr_unidade", "descr_subclasse", "descr_marca", "descr_anp", "descr_ncm",
                                 "fornecedor", "fabricante", "tem_erro"};

bool MudouMan(const TField& F) { return !VarIsEmpty(F.NewValue()); }
QVariant AtualMan(const TField& F) { return MudouMan(F) ? F.NewValue() : F.OldValue(); }
QString TextoMan(const QVariant& V) { return VarIsClear(V) ? QString() : VarToStr(V).trimmed(); }

// A value as the history writes it.
QString TextoHistoricoMan(const QString& Campo, const QVariant& Valor, const QVariant& Descricao) {
    if (VarIsClear(Valor)) return QStringLiteral("Vazio");
    if (DescricaoDeMan(Campo)) return TextoMan(Valor) + u'-' + TextoMan(Descricao);
    if (Campo == u"ncomisvend" || Campo == u"nicmsvenda" || Campo == u"noutros") {
        const double v = TextoMan(Valor).isEmpty() ? 0.0 : VarToFloat(Valor);
        return QString::number(v, 'f', 2).replace(u'.', u',');
    }
    if (Campo == u"lpesavel" || Campo == u"lbalanco" || Campo == u"venda_frac" || Campo == u"lsainalistadeprecos" ||
        Campo == u"linativo")
        return TextoMan(Valor) == u"T" ? QStringLiteral("Sim") : QStringLiteral("Não");
    return VarToStr(Valor);
}

}  // namespace uManProdutos_impl

using namespace uManProdutos_impl;

TManProdutos::TManProdutos(IConnectionSessionPtr Sessao, QObject* Owner)
    : QObject(Owner), FSessao(Sessao ? std::move(Sessao) : Connection->NovaSessao()) {
    qryDados.setObjectName(QStringLiteral("qryDados"));
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    qryDados.SetDatabase(&FSessao->GetDatabase());
    qryDados.SetTransaction(&FSessao->GetTransaction());
    qryDados.Campos = QString::fromLatin1(CamposMan);
    qryDados.Tabelas = QString::fromLatin1(TabelasMan);
    qryDados.Condicoes.Clear();
    qryDados.Condicoes.Add(QStringLiteral("p.acodproduto is null"));
    qryDados.MontarSQL();
    dspDados.SetUpdateMode(upWhereChanged);
    dspDados.SetUpdateTableName(QStringLiteral("PRODUTOS"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.Aggregates().Add(QStringLiteral("QtdeReg"), QStringLiteral("Count(*)"));
    cdsDados.SetAggregatesActive(true);

    cdsDados.BeforeOpen = [this](TDataSet&) {
        if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    };
    cdsDados.AfterOpen = [this](TDataSet&) { cdsDadosAfterOpen(); };
    // Rows are only ever changed here, never added or taken away.
    cdsDados.BeforeInsert = [](TDataSet&) { Abort(); };
    cdsDados.BeforeDelete = [](TDataSet&) { Abort(); };
    cdsDados.AfterEdit = [](TDataSet& D) {
        TField& erro = D.FieldByName(QStringLiteral("tem_erro"));
        if (erro.AsString() != u"F") erro.SetAsString(QStringLiteral("F"));
    };
    cdsDados.OnReconcileError = [this](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Action) {
        if (!FHouveErro) FErroAplicacao = E.Message();
        FHouveErro = true;
        Action = raAbort;
    };
    dspDados.OnUpdateData = [](QObject*, TDeltaDataSet& D) {
        D.FieldByName(QStringLiteral("id")).SetProviderFlags(pfInUpdate | pfInWhere | pfInKey);
        for (const char* c : SoLeituraMan) D.FieldByName(QLatin1String(c)).SetProviderFlags({});
    };
    dspDados.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Kind, bool&) {
        if (Kind == ukModify) ChecarLinha(Delta);
    };
    dspDados.AfterUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Kind) {
        if (Kind == ukModify) DepoisDaLinha(Delta);
    };
    cdsDados.Open();
}

TManProdutos::~TManProdutos() {
    cdsDados.AfterOpen = nullptr;
    cdsDados.BeforeOpen = nullptr;
    cdsDados.OnReconcileError = nullptr;
    cdsDados.Close();
    dspDados.BeforeUpdateRecord = nullptr;
    dspDados.AfterUpdateRecord = nullptr;
    dspDados.OnUpdateData = nullptr;
    if (FSessao->GetTransaction().InTransaction()) FSessao->Rollback();
}

void TManProdutos::Pesquisar(const QString& Where) {
    cdsDados.Close();
    qryDados.Close();
    qryDados.Condicoes.Clear();
    if (!Where.trimmed().isEmpty()) qryDados.Condicoes.Add(Where);
    qryDados.MontarSQL();
    cdsDados.Open();
}

bool TManProdutos::AlteracoesPendentes() const {
    return cdsDados.Active() && (EmEdicao(cdsDados) || cdsDados.ChangeCount() > 0);
}

void TManProdutos::cdsDadosAfterOpen() {
    for (const TRotuloMan& r : RotulosMan)
        if (TField* f = cdsDados.FindField(QLatin1String(r.Campo))) {
            f->SetDisplayLabel(QString::fromUtf8(r.Rotulo));
            if (*r.Formato) f->SetDisplayFormat(QLatin1String(r.Formato));
        }
    cdsDados.FieldByName(QStringLiteral("alegendaaliquota")).OnGetText = [](TField& F, QString& Texto, bool) {
        static const QHash<QString, QString> legendas = {
            {QStringLiteral("T"), QStringLiteral("T - Tributado")},
            {QStringLiteral("I"), QStringLiteral("I - Isento")},
            {QStringLiteral("F"), QStringLiteral("F - Subst Trib.")},
            {QStringLiteral("N"), QStringLiteral("N - Não incidência")},
            {QStringLiteral("S"), QStringLiteral("S - Trib. pelo ISS")}};
        const QString v = F.AsString().trimmed();
        Texto = v.isEmpty() ? QStringLiteral("#") : legendas.value(v);
    };
    const auto validar = [this](TField& F) { ValidarCampo(F); };
    for (const char* c : {"icodforn", "fabricante_id", "aclasse", "asubclasse", "marca_id", "class_fiscal", "cod_anp",
                          "aunidade", "asituacaotrib", "cst_ipi", "cest", "nfatorreducao", "cod_conta_ctb"}) {
        TField& f = cdsDados.FieldByName(QLatin1String(c));
        f.OnValidate = validar;
        // A code column of numbers would refuse "12A" with the conversion's
        // own message: the character test speaks first.
        f.OnSetText = [this](TField& F, const QString& Texto) {
            const QString t = Texto.trimmed();
            ValidarTexto(F, t);
            if (t.isEmpty())
                F.Clear();
            else
                F.SetAsString(t);
        };
    }
    for (const char* c : {"ncomisvend", "nicmsvenda"})
        cdsDados.FieldByName(QLatin1String(c)).OnValidate = [](TField& F) { TValidadorCampos::ValidarPercentual(F); };
    const auto alterado = [this](TField& F) { CampoAlterado(F); };
    for (const TDescricaoMan& d : DescricoesMan) cdsDados.FieldByName(QLatin1String(d.Campo)).OnChange = alterado;
    cdsDados.FieldByName(QStringLiteral("asituacaotrib")).OnChange = alterado;
}

// ---- Cell rules ---------------------------------------------------------------------------------------------------

void TManProdutos::ValidarTexto(TField& Campo, const QString& Texto) {
    const QString nome = Campo.FieldName().toLower();
    if (Texto.isEmpty()) return;
    if (nome == u"aunidade") {
        if (!DigitosMan(Texto, true))
            InvalidoMan(QStringLiteral("Valor informado inválido. Só serão permitidos números e letras."));
    } else if (SoDigitosMan.contains(nome) && !DigitosMan(Texto, false)) {
        InvalidoMan(QStringLiteral("Valor informado inválido. Só serão permitidos números."));
    }
}

void TManProdutos::ValidarCampo(TField& Campo) {
    const QString nome = Campo.FieldName().toLower();
    const QString texto = Campo.IsNull() ? QString() : Campo.AsString().trimmed();
    if (texto.isEmpty()) return;
    ValidarTexto(Campo, texto);
    if (FEmLote) return;
    for (const TCadastroMan& c : CadastrosMan)
        if (nome == QLatin1String(c.Campo)) {
            if (LerMan(c.Sql, texto, c.Inteiro, c.PorEmpresa).toInt() == 0) InvalidoMan(QString::fromUtf8(c.NaoCadastrado));
            return;
        }
    if (nome == u"asituacaotrib") {
        if (texto.size() != 3 || !QStringLiteral("0,1,2,3,4,5,6,7,8").contains(texto.left(1)) ||
            !QStringLiteral("00,10,20,30,40,41,50,51,60,70,90").contains(texto.mid(1, 2)))
            InvalidoMan(QStringLiteral("CST (ICMS) inválido."));
    } else if (nome == u"cst_ipi") {
        if (texto.size() != 2 || !QStringLiteral("00,01,02,03,04,05,49,50,51,52,53,54,55,99").contains(texto))
            InvalidoMan(QStringLiteral("CST (IPI) inválido."));
    } else if (nome == u"cest") {
        if (texto.size() != 7) InvalidoMan(QStringLiteral("CEST inválido."));
    } else if (nome == u"nfatorreducao") {
        const double v = Campo.AsFloat();
        if (v < 0 || v > 1) InvalidoMan(QStringLiteral("Fator de redução inválido."));
    } else if (nome == u"cod_conta_ctb") {
        if (texto.size() > 60) InvalidoMan(QStringLiteral("Conta contábil inválida."));
    }
}

void TManProdutos::CampoAlterado(TField& Campo) {
    const QString nome = Campo.FieldName().toLower();
    const QString texto = Campo.IsNull() ? QString() : Campo.AsString().trimmed();
    if (nome == u"asituacaotrib") {
        if (texto.isEmpty()) return;
        const QString cst = texto.mid(1, 2);
        TField& legenda = cdsDados.FieldByName(QStringLiteral("alegendaaliquota"));
        if (QStringLiteral("00,10,20,70").contains(cst))
            legenda.SetAsString(QStringLiteral("T"));
        else if (cst == u"60")
            legenda.SetAsString(QStringLiteral("F"));
        return;
    }
    // In a bulk change the description travels with the code.
    if (FEmLote || cdsDados.ControlsDisabled()) return;
    const TDescricaoMan* d = DescricaoDeMan(nome);
    if (!d) return;
    TField& descricao = cdsDados.FieldByName(QLatin1String(d->Descricao));
    const QVariant lido = texto.isEmpty() ? QVariant() : LerMan(d->Sql, texto, d->Inteiro, d->PorEmpresa);
    if (VarIsClear(lido))
        descricao.Clear();
    else
        descricao.SetAsString(VarToStr(lido).trimmed());
}

// ---- Many rows at once --------------------------------------------------------------------------------------------

QString TManProdutos::CampoDescricao(const QString& Campo) {
    const TDescricaoMan* d = DescricaoDeMan(Campo.toLower());
    return d ? QLatin1String(d->Descricao) : QString();
}

bool TManProdutos::CopiaPedeAtencao(const QString& Campo) {
    return QStringLiteral("marca_id,aclasse,asubclasse,fabricante_id,icodforn").contains(Campo.toLower());
}

void TManProdutos::CopiarParaTodos(const QString& Campo) {
    if (EmEdicao(cdsDados)) cdsDados.Post();
    if (cdsDados.IsEmpty()) return;
    const QString descricao = CampoDescricao(Campo);
    AlterarTodos(Campo, cdsDados.FieldByName(Campo).Value(),
                 descricao.isEmpty() ? QVariant() : cdsDados.FieldByName(descricao).Value());
}

void TManProdutos::MarcarTodos(const QString& Campo, bool Marcar) {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return;
    AlterarTodos(Campo, Marcar ? QStringLiteral("T") : QStringLiteral("F"));
}

void TManProdutos::AlterarTodos(const QString& Campo, const QVariant& Valor, const QVariant& Descricao) {
    TField& campo = cdsDados.FieldByName(Campo);
    const QString nomeDescricao = CampoDescricao(Campo);
    TField* descricao = nomeDescricao.isEmpty() ? nullptr : &cdsDados.FieldByName(nomeDescricao);
    const bool levaDescricao = descricao && !TextoMan(Descricao).isEmpty();
    if (EmEdicao(cdsDados)) {
        cdsDados.Post();
        cdsDados.SetIndexName({});
    }
    const TBookmark atual = cdsDados.GetBookmark();
    cdsDados.DisableControls();
    FEmLote = true;
    const auto fim = qScopeGuard([&] {
        if (EmEdicao(cdsDados)) cdsDados.Cancel();
        if (OnFimProgresso) OnFimProgresso();
        if (cdsDados.BookmarkValid(atual)) cdsDados.GotoBookmark(atual);
        cdsDados.EnableControls();
        FEmLote = false;
    });
    cdsDados.FetchAll();
    const int total = cdsDados.RecordCount();
    const bool vazio = VarIsClear(Valor) || (Valor.typeId() == QMetaType::QString && Valor.toString().isEmpty());
    int linha = 0;
    for (cdsDados.First(); !cdsDados.Eof(); cdsDados.Next()) {
        if (OnProgresso) OnProgresso(++linha, total);
        // A row that holds the value already stays as it is: nothing pending for it.
        const bool igual = vazio ? campo.IsNull() || campo.AsString().isEmpty()
                                 : !campo.IsNull() && VarToStr(campo.Value()) == VarToStr(Valor);
        if (igual && (!levaDescricao || descricao->AsString() == TextoMan(Descricao))) continue;
        cdsDados.Edit();
        if (vazio)
            campo.Clear();
        else
            campo.SetValue(Valor);
        if (levaDescricao) descricao->SetValue(Descricao);
        cdsDados.Post();
    }
}

void TManProdutos::DesfazerTudo() {
    if (EmEdicao(cdsDados)) cdsDados.Cancel();
    cdsDados.CancelUpdates();
}

void TManProdutos::DesfazerLinhas(const QList<TBookmark>& Linhas) {
    if (EmEdicao(cdsDados)) cdsDados.Cancel();
    cdsDados.DisableControls();
    const auto fim = qScopeGuard([&] { cdsDados.EnableControls(); });
    for (TBookmark b : Linhas) {
        if (!cdsDados.BookmarkValid(b)) continue;
        cdsDados.GotoBookmark(b);
        cdsDados.RevertRecord();
    }
}

void TManProdutos::DesfazerAtual() {
    if (EmEdicao(cdsDados)) cdsDados.Cancel();
    if (!cdsDados.IsEmpty()) cdsDados.RevertRecord();
}

// ---- Saving -------------------------------------------------------------------------------------------------------

void TManProdutos::Recusar(const QString& Campo, const QString& Mensagem) {
    FCampoRecusado = Campo;
    InvalidoMan(Mensagem);
}

void TManProdutos::ChecarLinha(TDeltaDataSet& Delta) {
    const auto f = [&](const char* Nome) -> TField& { return Delta.FieldByName(QLatin1String(Nome)); };
    FProdutoEmCurso = TextoMan(f("acodproduto").OldValue());
    FDescricaoEmCurso = TextoMan(f("adescricao").OldValue());
    FCampoRecusado.clear();
    QStringList alterados;
    for (int i = 0; i < Delta.FieldCount(); ++i)
        if (MudouMan(Delta.Fields()[i])) alterados << Delta.Fields()[i].FieldName().toLower();
    alterados.removeAll(QStringLiteral("tem_erro"));
    FCamposAlterados = alterados.join(u',');
    const QString sufixo = QStringLiteral(" Código do Produto: ") + FProdutoEmCurso;

    if (MudouMan(f("class_fiscal"))) {
        const QString ncm = TextoMan(f("class_fiscal").NewValue());
        if (!ncm.isEmpty()) {
            if (!TValidador::ValidarNCM(ncm))
                Recusar(QStringLiteral("class_fiscal"),
                        QStringLiteral("NCM inválido.\r\nFormatos válidos: 99, 99999999 ou 99999999-9 para "
                                       "importados.") + sufixo);
        } else if (EmpresaAtual && EmpresaAtual->GetCRT() == u"3" && !Config->GetPodeCadProdSemNCM()) {
            Recusar(QStringLiteral("class_fiscal"),
                    QStringLiteral("Atenção! Para empresas do regime de tributação NORMAL, é necessário informar o "
                                   "código NCM, pois essa informação e necessária para gerar o SPED.") + sufixo);
        }
    }
    const QString legenda = TextoMan(AtualMan(f("alegendaaliquota")));
    if (MudouMan(f("alegendaaliquota")) || MudouMan(f("nicmsvenda"))) {
        const QString icms = TextoMan(AtualMan(f("nicmsvenda")));
        if (legenda != u"T" && std::fabs(icms.isEmpty() ? 0.0 : VarToFloat(AtualMan(f("nicmsvenda")))) > 0.0001)
            Recusar(QStringLiteral("nicmsvenda"),
                    QStringLiteral("A alíquota ICMS venda está incompatível com o tipo de tributação.") + sufixo);
    }
    if ((MudouMan(f("alegendaaliquota")) || MudouMan(f("aposicaoaliquota"))) && legenda == u"T" &&
        TextoMan(AtualMan(f("aposicaoaliquota"))) == u"00")
        Recusar(QStringLiteral("aposicaoaliquota"),
                QStringLiteral("A alíquota do ICMS na venda está incompatível com o tipo de tributação.") + sufixo);
    if (MudouMan(f("alegendaaliquota")) || MudouMan(f("asituacaotrib"))) {
        const QString cst = TextoMan(AtualMan(f("asituacaotrib")));
        const QString final = cst.mid(1, 2);
        if (!cst.isEmpty() && ((legenda == u"T" && !QStringLiteral("00,10,20,70").contains(final)) ||
                               (legenda == u"F" && final != u"60")))
            Recusar(QStringLiteral("asituacaotrib"),
                    QStringLiteral("O CST do produto não está compatível com o tipo de tributação escolhido.") +
                        sufixo);
    }
    const struct {
        const char* Campo;
        const char* Mensagem;
    } positivos[] = {
        {"nestoquemin", "O estoque mínimo não pode ser negativo."},
        {"nestoquemax", "O estoque máximo não pode ser negativo."},
        {"npontoressup", "O ponto de ressuprimento não pode ser negativo."},
        {"nfatorreducao", "O fator de redução não pode ser negativo."},
        {"nicmsvenda", "O ICMS de venda não pode ser negativo."},
    };
    for (const auto& p : positivos)
        if (MudouMan(f(p.Campo)) && !VarIsClear(f(p.Campo).NewValue()) && VarToFloat(f(p.Campo).NewValue()) < 0)
            Recusar(QLatin1String(p.Campo), QString::fromUtf8(p.Mensagem) + sufixo);
}

void TManProdutos::DepoisDaLinha(TDeltaDataSet& Delta) {
    if (Config->GetAuditarAltPrecosProduto()) GravarHistorico(Delta);
    TField& balanco = Delta.FieldByName(QStringLiteral("lbalanco"));
    if (!MudouMan(balanco)) return;
    FCampoRecusado = QStringLiteral("lbalanco");
    const QString codigo = TextoMan(Delta.FieldByName(QStringLiteral("acodproduto")).OldValue());
    if (TextoMan(balanco.NewValue()) == u"T") {
        TBaseProdutos produtos(nullptr, FSessao->Contexto(), false, 5);
        if (!produtos.LocalizarPorCodigo(codigo))
            InvalidoMan(QStringLiteral("Produto não encontrado: %1").arg(codigo));
        produtos.MarcarParaBalanco();
    } else {
        IConsultaPtr q = NovaConsultaNoContexto(FSessao->Contexto());
        // The same code in another company is another product, with its own count.
        q->GetSQL().SetText(QStringLiteral("update produtos_estoque set quant_cont = 0, data_cont = null "
                                           "where acodproduto = :acodproduto and acodempresa = :acodempresa"));
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(codigo);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Execute();
    }
    FCampoRecusado.clear();
}

void TManProdutos::GravarHistorico(TDeltaDataSet& Delta) {
    IConsultaPtr q;
    const TDateTime agora = Now();
    const int usuario = UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;
    for (const char* c : CamposHistoricoMan) {
        const QString nome = QLatin1String(c);
        TField& f = Delta.FieldByName(nome);
        if (!MudouMan(f)) continue;
        QVariant descricaoAntiga, descricaoNova;
        if (const TDescricaoMan* d = DescricaoDeMan(nome)) {
            TField& descricao = Delta.FieldByName(QLatin1String(d->Descricao));
            descricaoAntiga = descricao.OldValue();
            descricaoNova = MudouMan(descricao) ? descricao.NewValue() : QVariant(QString());
        }
        const QString texto = QStringLiteral("Valor anterior: %1, atual: %2")
                                  .arg(TextoHistoricoMan(nome, f.OldValue(), descricaoAntiga),
                                       TextoHistoricoMan(nome, f.NewValue(), descricaoNova));
        if (!q) {
            q = NovaConsultaNoContexto(FSessao->Contexto());
            q->GetSQL().SetText(QStringLiteral(
                "insert into produtos_historico (id, produto_id, dmodificacao, vr_anterior, campo, hora, "
                "aobservacao, acodusuario, sestacao, tipo) values (gen_id(gen_produtos_historico_id, 1), "
                ":produto_id, :dmodificacao, null, :campo, :hora, :aobservacao, :acodusuario, :sestacao, 5)"));
        }
        q->ParamByName(QStringLiteral("produto_id")).SetAsInteger(Delta.FieldByName(QStringLiteral("id")).OldValue().toInt());
        q->ParamByName(QStringLiteral("dmodificacao")).SetAsDateTime(agora);
        q->ParamByName(QStringLiteral("campo")).SetAsString(nome.toUpper());
        q->ParamByName(QStringLiteral("hora")).SetAsDateTime(agora);
        q->ParamByName(QStringLiteral("aobservacao")).SetAsString(texto.left(200));
        q->ParamByName(QStringLiteral("acodusuario")).SetAsInteger(usuario);
        q->ParamByName(QStringLiteral("sestacao")).SetAsInteger(GetLocalConfig().GetIdEstacao());
        q->Execute();
    }
}

void TManProdutos::Salvar() {
    if (EmEdicao(cdsDados)) cdsDados.Post();
    FHouveErro = false;
    FErroAplicacao.clear();
    FProdutoEmCurso.clear();
    FCampoRecusado.clear();
    FCamposAlterados.clear();
    if (!FSessao->GetTransaction().InTransaction()) FSessao->StartTransaction();
    try {
        cdsDados.ApplyUpdates(0);
    } catch (const Exception& e) {
        FHouveErro = true;
        if (FErroAplicacao.isEmpty()) FErroAplicacao = e.Message();
    }
    if (!FHouveErro) {
        FSessao->Commit();
        return;
    }
    // Nothing of this save stays: the rows written before come back to the log.
    FSessao->Rollback();
    const QString campos = FCampoRecusado.isEmpty() ? FCamposAlterados : FCampoRecusado;
    QStringList nomes;
    for (const QString& c : campos.split(u',', Qt::SkipEmptyParts)) nomes << NomeDoCampoMan(c);
    QString mensagem = FErroAplicacao;
    if (!FProdutoEmCurso.isEmpty() && !mensagem.contains(FProdutoEmCurso))
        mensagem += QStringLiteral("\r\nProduto: %1 - %2").arg(FProdutoEmCurso, FDescricaoEmCurso);
    if (!nomes.isEmpty()) mensagem += QStringLiteral("\r\nCampo recusado: ") + nomes.join(QStringLiteral(", "));
    throw ESalvarManProdutos(mensagem, FProdutoEmCurso, campos);
}

// ---- Views --------------------------------------------------------------------------------------------------------

QStringList TManProdutos::Visoes() {
    QStringList visoes;
    for (const auto& v : ListaVisoesMan) visoes << QString::fromUtf8(v.Titulo);
    return visoes;
}

bool TManProdutos::ColunaNaVisao(int Visao, const QString& Campo) {
    if (Visao <= 0 || Visao >= int(std::size(ListaVisoesMan))) return true;
    const QString lista = QLatin1String(LideresMan) + u',' + QLatin1String(ListaVisoesMan[Visao].Campos);
    return lista.contains(Campo.toLower());
}
