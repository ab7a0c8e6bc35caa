#include "uExecutorExportacaoACFiscal.h"

#include "uExportadorACFiscal.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreExcecoes.h>
#include <uEmpresaAtual.h>

#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace ACFiscal {

namespace {

bool Zero(double v) { return std::fabs(v) < 0.0001; }

IConsultaPtr Consulta(const QString& Sql) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    return q;
}

QString Texto(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsString(); }
Currency Dinheiro(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsCurrency(); }
double Numero(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsFloat(); }
bool Nulo(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).IsNull(); }
int Inteiro(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsInteger(); }
TDateTime Data(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsDateTime(); }

// The statement run again for another row of the statement above it.
void Reabrir(IConsulta& Q, const char* Parametro, int Valor) {
    Q.Close();
    Q.ParamByName(QLatin1String(Parametro)).SetAsInteger(Valor);
    Q.Open();
}

// The company and the period's bounds, as every statement of a period takes them.
void LigarPeriodo(IConsulta& Q, const QString& Empresa, TDateTime Inicio, TDateTime Fim) {
    Q.ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
    Q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(Inicio);
    Q.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(Fim);
}

// "Field in list" of the fiscal rules: the code occurs within the list, never when empty.
bool Em(const QString& Codigo, const char* Lista) {
    return !Codigo.isEmpty() && QString::fromLatin1(Lista).contains(Codigo);
}

qint64 InteiroOuErro(const QString& Valor, const QString& Campo) {
    bool ok = false;
    const qint64 n = Valor.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(
            Format(QString::fromUtf8("Valor inválido em %s: '%s' não é um número inteiro."), {Campo, Valor}));
    return n;
}

QString Direita3(const QString& Texto) { return Texto.size() > 3 ? Texto.right(3) : Texto; }

// A (rate, CFOP) group of a note's ICMS summary, or a rate group of a printer day.
struct TGrupoICMS {
    double Aliquota = 0;
    int CFOP = 0;
    Currency ValorContabil;
    Currency Base;
};

// Adds to the group of the same rate and CFOP, or opens a new one: a note or
// a day keeps every group it has, however many.
void AcumularGrupo(std::vector<TGrupoICMS>& Grupos, double Aliquota, int CFOP, Currency ValorContabil,
                   Currency Base) {
    auto it = std::find_if(Grupos.begin(), Grupos.end(), [&](const TGrupoICMS& g) {
        return Zero(g.Aliquota - Aliquota) && g.CFOP == CFOP;
    });
    if (it == Grupos.end()) {
        Grupos.push_back({Aliquota, CFOP, {}, {}});
        it = Grupos.end() - 1;
    }
    it->ValorContabil += ValorContabil;
    it->Base += Base;
}

// A rate group's amounts on its ICMS summary line, a note's or a day's: the
// tax is the group's base at the group's rate.
template <class TResumo>
void PreencherGrupo(TResumo& R, const TGrupoICMS& G) {
    R.ValorContabil = G.ValorContabil;
    R.BaseICMS = G.Base;
    R.AliquotaICMS = G.Aliquota;
    R.ValorICMS = AplicarPercentual(G.Base, G.Aliquota, TRegraDinheiro::ABNT, 2);
}

// An inbound item under tax substitution: its net value as value and base, at its rate.
void AdicionarSubstituicaoICMS(TRegistroNFM& Nota, double Aliquota, Currency Valor) {
    TRegistroSNM& s = Nota.SubstituicoesICMS.Novo();
    s.Valor = Valor;
    s.Base = Valor;
    s.Aliquota = Aliquota;
}

struct TSlot {
    int CFOP = 0;
    Currency ValorContabil;
    Currency Valor;  // exempt or other amount
    bool Vazio() const { return CFOP == 0 && ValorContabil.Units() == 0; }
    void Somar(const TSlot& Outro) {
        ValorContabil += Outro.ValorContabil;
        Valor += Outro.Valor;
    }
};

QString CFOP4(int CFOP) { return QString::number(CFOP).rightJustified(4, QLatin1Char('0')); }

int CFOPNumero(const QString& CFOP) { return CFOP.trimmed().left(4).toInt(); }

const char* const TiposMercadoria = "('1','7','8')";

// The lines of every note of a statement ordered by nota_id, read once; a
// note's lines are found by its id.
struct TLinhasPorNota {
    IConsultaPtr Q;
    QHash<int, QPair<int, int>> Faixas;  // nota_id: first row number, row count

    TLinhasPorNota(const QString& Sql, const QString& Empresa, TDateTime Inicio, TDateTime Fim) : Q(Consulta(Sql)) {
        LigarPeriodo(*Q, Empresa, Inicio, Fim);
        Q->Open();
        TDataSet& d = *Q->GetDataSet();
        TField& nota = d.FieldByName(QStringLiteral("nota_id"));
        for (d.First(); !d.Eof(); d.Next()) {
            QPair<int, int>& f = Faixas[nota.AsInteger()];
            if (f.second++ == 0) f.first = d.RecNo();
        }
    }
    // Puts the statement on the note's first line; how many lines it has.
    int Posicionar(int NotaId) {
        const auto it = Faixas.constFind(NotaId);
        if (it == Faixas.constEnd()) return 0;
        Q->GetDataSet()->SetRecNo(it->first);
        return it->second;
    }
};

}  // namespace

// ---- shared mappings ----

QString TExecutorExportacao::SituacaoDocumentoFortes(const QString& Status) {
    if (Status == u"E" || Status == u"T") return QStringLiteral("0");
    if (Status == u"C" || Status == u"M") return QStringLiteral("1");
    if (Status == u"D") return QStringLiteral("4");
    return QString();
}

QString TExecutorExportacao::TributacaoParaCodigoICMS(const QString& Tributacao) {
    if (Tributacao == u"T") return QStringLiteral("1");
    if (Tributacao == u"I" || Tributacao == u"N") return QStringLiteral("2");
    return QStringLiteral("3");
}

QString TExecutorExportacao::TributacaoParaCodigoCupom(const QString& Tributacao) {
    if (Tributacao == u"T") return QStringLiteral("0");
    if (Tributacao == u"F") return QStringLiteral("1");
    if (Tributacao == u"I") return QStringLiteral("2");
    if (Tributacao == u"N") return QStringLiteral("3");
    return QString();
}

QString TExecutorExportacao::EspecieDocumentoReferenciado(const QString& Modelo) {
    if (Modelo == u"01") return QStringLiteral("NF1");
    if (Modelo == u"02") return QStringLiteral("NFVC");
    if (Modelo == u"37") return QStringLiteral("CF");
    if (Modelo == u"55") return QStringLiteral("NFE");
    return QString();
}

void TExecutorExportacao::DistribuirDescontoCupom(Currency Desconto, std::vector<TItemDescontoCupom>& Itens) {
    if (Desconto.Units() == 0 || Itens.empty()) return;
    Currency total;
    for (const auto& i : Itens)
        if (!i.Cancelado) total += i.ValorLiquido;
    std::vector<TItemDescontoCupom*> ordem;
    for (auto& i : Itens) ordem.push_back(&i);
    std::stable_sort(ordem.begin(), ordem.end(), [](const TItemDescontoCupom* a, const TItemDescontoCupom* b) {
        return a->ValorLiquido != b->ValorLiquido ? a->ValorLiquido < b->ValorLiquido : a->ItemId < b->ItemId;
    });
    // The remainder goes to the last item that takes a share, not merely the
    // last in the walk: a cancelled last item would otherwise lose it.
    TItemDescontoCupom* ultimo = nullptr;
    for (auto* i : ordem)
        if (!i->Cancelado) ultimo = i;
    Currency dado;
    for (auto* i : ordem) {
        if (i->Cancelado) continue;
        Currency parte;
        if (i == ultimo)
            parte = Desconto - dado;
        else if (total.Units() != 0)
            parte = Proporcao(Desconto, i->ValorLiquido, total, TRegraDinheiro::ABNT, 2);
        dado += parte;
        i->Desconto += parte;
    }
}

// ---- the run ----

void TExecutorExportacao::Status(const QString& Texto) {
    if (OnStatus) OnStatus(Texto);
}

void TExecutorExportacao::Etapa(const QString& Titulo) {
    FEtapa = Titulo;
    FRegistro.clear();
    Status(QString::fromUtf8("Exportando %1...").arg(Titulo));
}

void TExecutorExportacao::RegistrarAviso(const QString& Texto) {
    FMensagens << QStringLiteral("Aviso: ") + Texto;
    ++FNumeroAvisos;
}

void TExecutorExportacao::RegistrarErro(const QString& Texto) {
    FMensagens << QStringLiteral("Erro: ") + Texto;
    ++FNumeroErros;
}

QString TExecutorExportacao::ColunaCodigoProduto() const {
    return Opcoes.UsarCodigoFortes ? QStringLiteral(" p.cod_fortes acodproduto ") : QStringLiteral(" p.acodproduto ");
}

void TExecutorExportacao::LerEmpresa(TRegistroCAB&) {
    FEmpresa = TEmpresa();
    FEmpresa.Codigo = DadosEmpresaAtual().Codigo;
    IConsultaPtr q = Consulta(QStringLiteral(
        "select e.auf, e.cod_municipio, e.crt, e.equiparada_industria, tp.substituidotributario, r.nicmsvenda "
        "from cademp e left join tabparam tp on (tp.acodempresa = e.acodemp) left join regioes r on (r.auf = e.auf) "
        "where e.acodemp = :empresa"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa.Codigo);
    q->Open();
    if (q->IsEmpty())
        throw uAppCore::EValidationError(
            Format(QString::fromUtf8("Empresa %s não cadastrada."), {FEmpresa.Codigo}));
    FEmpresa.UF = Texto(*q, "auf").trimmed();
    FEmpresa.CodMunicipio = Texto(*q, "cod_municipio").trimmed();
    FEmpresa.CRT = Texto(*q, "crt").trimmed();
    FEmpresa.EquiparadaIndustria = Texto(*q, "equiparada_industria") == u"T";
    FEmpresa.SubstitutoTributario = Texto(*q, "substituidotributario") == u"T";
    FEmpresa.AliquotaVendaUF = Numero(*q, "nicmsvenda");
}

std::unique_ptr<TRegistroCAB> TExecutorExportacao::Montar(TDateTime Inicio, TDateTime Fim) {
    if (DateOf(Fim) < DateOf(Inicio))
        throw uAppCore::EValidationError(QString::fromUtf8("A data final do período é anterior à data inicial."));
    FInicio = DateOf(Inicio);
    FFim = EndOfTheDay(Fim);
    FMensagens.clear();
    FNumeroAvisos = FNumeroErros = 0;
    FEtapa.clear();
    FRegistro.clear();
    auto c = std::make_unique<TRegistroCAB>();
    c->VersaoLayout = Opcoes.VersaoLayout;
    c->NomeSistema = QStringLiteral("Quindora - Sistema de Controle Comercial");
    c->DataGeracao = Now();
    c->NomeEmpresa = Opcoes.NomeEmpresa;
    c->DataInicial = Inicio;
    c->DataFinal = Fim;
    c->Comentario = Opcoes.Comentario;
    c->AliquotaEspecificaPisCofins = Opcoes.AliquotaEspecificaPisCofins;

    const auto passo = [&](void (TExecutorExportacao::*Gerar)(TRegistroCAB&)) {
        try {
            (this->*Gerar)(*c);
        } catch (const Exception& e) {
            const QString onde = FRegistro.isEmpty() ? FEtapa : FEtapa + QStringLiteral(", ") + FRegistro;
            throw Exception(Format(QString::fromUtf8("Falha ao exportar %s: %s"), {onde, e.Message()}));
        }
    };
    FEtapa = QStringLiteral("Empresa");
    passo(&TExecutorExportacao::LerEmpresa);
    if (Opcoes.ExportarParticipantes) passo(&TExecutorExportacao::GerarParticipantes);
    if (Opcoes.ExportarProdutos) {
        passo(&TExecutorExportacao::GerarUnidades);
        passo(&TExecutorExportacao::GerarProdutos);
    }
    if (Opcoes.ExportarNotas) {
        passo(&TExecutorExportacao::GerarNotasFiscais);
        passo(&TExecutorExportacao::GerarNotasConsumidor);
    }
    if (Opcoes.ExportarConhecimentos) passo(&TExecutorExportacao::GerarConhecimentos);
    if (Opcoes.ExportarCupons) passo(&TExecutorExportacao::GerarCupons);
    if (Opcoes.ExportarInventario) passo(&TExecutorExportacao::GerarInventario);
    return c;
}

bool TExecutorExportacao::Executar(TDateTime Inicio, TDateTime Fim, const QString& NomeArquivo) {
    if (QFileInfo::exists(NomeArquivo) &&
        Perguntar(OnPergunta, QString::fromUtf8("Arquivo já existe. Deseja substituí-lo?"),
                  QString::fromUtf8("Confirmação"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    std::unique_ptr<TRegistroCAB> cabecalho = Montar(Inicio, Fim);

    FEtapa = QStringLiteral("Gravação do arquivo");
    FRegistro.clear();
    Status(QString::fromUtf8("Gravando o arquivo..."));
    // Written beside the chosen name and renamed over it only when whole.
    QSaveFile arquivo(NomeArquivo);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw EInOutError(Format(QString::fromUtf8("Não foi possível criar o arquivo %s: %s"),
                                 {NomeArquivo, arquivo.errorString()}));
    TExportadorACFiscal escritor;
    try {
        escritor.Exportar(*cabecalho, arquivo);
    } catch (const Exception& e) {
        arquivo.cancelWriting();
        throw Exception(Format(QString::fromUtf8("Falha ao exportar Gravação do arquivo, linha %d: %s"),
                               {escritor.ContadorLinhas() + 1, e.Message()}));
    }
    if (!arquivo.commit())
        throw EInOutError(Format(QString::fromUtf8("Não foi possível gravar o arquivo %s: %s"),
                                 {NomeArquivo, arquivo.errorString()}));
    for (const QString& a : escritor.Ajustes()) RegistrarAviso(a);
    FEtapa.clear();
    return true;
}

// ---- participants, units and products ----

void TExecutorExportacao::GerarParticipantes(TRegistroCAB& C) {
    Etapa(QStringLiteral("Participantes"));
    const QString modelos =
        QStringLiteral("'01','1B'") + (Opcoes.ExportarNFe ? QStringLiteral(",'55'") : QString());
    const QString fornecedor = QStringLiteral(
        "select distinct '1' || f.acodfornecedor as codigo, f.arazaosocial as nome, f.aendereco, f.abairro, f.auf, "
        "f.acep, f.acgc, f.acpf, f.acgf, f.cod_municipio, f.nnumero, 'F' org_pub, '' as inscr_suframa, %1 "
        "as cod_pais, f.ind_ie, f.aemail from fornecedor f ");
    const QString cliente = QStringLiteral(
        "select distinct '2' || c.acodcliente as codigo, c.anome as nome, c.aendereco, c.abairro, c.auf, c.acep, "
        "c.acgc, c.acpf, c.acgf, c.cod_municipio, c.nnumero, c.lorgao_pub org_pub, c.inscr_suframa, c.cod_pais, "
        "c.ind_ie, c.aemail from cliente c ");
    QString sql;
    bool periodo = true;
    if (Opcoes.ExportarNotas) {
        sql = fornecedor.arg(QStringLiteral("f.cod_pais")) +
              QStringLiteral("inner join notas n on (n.acodfornecedor = f.acodfornecedor) where (n.acodempresa = "
                             ":empresa) and (coalesce(n.dentsaid, n.dvenda) between :dt_ini and :dt_fin) and "
                             "(n.modelo in (%1)) and (n.tipo = 'E') union ")
                  .arg(modelos) +
              cliente +
              QStringLiteral("inner join notas n on (n.acodcliente = c.acodcliente) where (n.acodempresa = :empresa) "
                             "and (n.dvenda between :dt_ini and :dt_fin) and (n.modelo in (%1)) and (n.tipo = 'S')")
                  .arg(modelos);
    } else if (Opcoes.ExportarCupons) {
        sql = fornecedor.arg(QStringLiteral("'1058'")) +
              QStringLiteral("inner join notas n on (n.acodfornecedor = f.acodfornecedor) where (n.acodempresa = "
                             ":empresa) and (n.dentsaid between :dt_ini and :dt_fin) and (n.modelo = '37') and "
                             "(n.tipo = 'E') union ") +
              cliente +
              QStringLiteral("inner join notas n on (n.acodcliente = c.acodcliente) where (n.acodempresa = :empresa) "
                             "and (n.dvenda between :dt_ini and :dt_fin) and (n.modelo = '37') and (n.tipo = 'S')");
    } else if (Opcoes.ExportarConhecimentos) {
        sql = fornecedor.arg(QStringLiteral("'1058'")) +
              QStringLiteral("where exists (select 1 from conhecimento_transp c inner join conhecimento_transp_items "
                             "i on (i.conhecimento_transp_id = c.id) inner join notas n on (i.nota_id = n.id) where "
                             "(c.transportadora_id = f.acodfornecedor) and (c.acodempresa = :empresa) and "
                             "(n.dentsaid between :dt_ini and :dt_fin))");
    } else {
        periodo = false;
        sql = fornecedor.arg(QStringLiteral("'1058'")) + QStringLiteral("union ") + cliente;
    }
    IConsultaPtr q = Consulta(sql);
    if (periodo) {
        LigarPeriodo(*q, FEmpresa.Codigo, FInicio, FFim);
    }
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const QString codigo = Texto(*q, "codigo");
        FRegistro = QStringLiteral("participante ") + codigo;
        TRegistroPAR& p = C.Participantes.Novo();
        p.Codigo = static_cast<int>(InteiroOuErro(codigo, QStringLiteral("código do participante")));
        p.Nome = Texto(*q, "nome");
        const QString uf = Texto(*q, "auf").trimmed();
        p.UF = uf == u"EX" ? QStringLiteral("N") : uf;
        p.CNPJCPF = Nulo(*q, "acgc") ? Texto(*q, "acpf") : Texto(*q, "acgc");
        const QString ie = Texto(*q, "acgf").trimmed();
        p.InscricaoEstadual = ie.isEmpty() || ie == u"ISENTO" ? QString() : ie;
        p.OrgaoPublico = Texto(*q, "org_pub") == u"T";
        p.Endereco = Texto(*q, "aendereco");
        const QString numero = Texto(*q, "nnumero");
        p.Numero = numero.trimmed().isEmpty() ? 0 : static_cast<int>(InteiroOuErro(numero, QStringLiteral("número")));
        p.Bairro = Texto(*q, "abairro").left(50);
        p.CEP = Texto(*q, "acep");
        p.CodigoMunicipio = Texto(*q, "cod_municipio").mid(2);
        const QString pais = Texto(*q, "cod_pais").trimmed();
        p.Estrangeiro = pais != u"1058";
        if (p.Estrangeiro) {
            p.UF = QString();
            p.CNPJCPF = QString();
            p.InscricaoEstadual = QString();
            p.CodigoMunicipio = QString();
        }
        p.InscricaoSuframa = Texto(*q, "inscr_suframa");
        p.CodigoPais = uf != u"EX" ? QStringLiteral("1058") : pais;
        const QString indIE = Texto(*q, "ind_ie").trimmed();
        p.IndicadorIE = indIE == u"1" ? QStringLiteral("1")
                        : indIE == u"2" ? QStringLiteral("2")
                        : indIE == u"9" ? QStringLiteral("3")
                                        : QString();
        p.Email = Texto(*q, "aemail");
    }
}

void TExecutorExportacao::GerarUnidades(TRegistroCAB& C) {
    Etapa(QStringLiteral("Unidades de Medida"));
    IConsultaPtr q = Consulta(QStringLiteral("select unidade, descricao from unidades_medida order by 1"));
    q->Open();
    const QString invalidos = QString::fromUtf8(",.+-*/!@#$%¨&*()_={}[]´`:;?/\\|<>");
    for (; !q->Eof(); q->Next()) {
        const QString unidade = Texto(*q, "unidade");
        FRegistro = QStringLiteral("unidade ") + unidade;
        for (QChar ch : unidade)
            if (invalidos.contains(ch))
                RegistrarAviso(
                    Format(QString::fromUtf8("Possivelmente a unidade de medida %s não existe e/ou é inválida"),
                           {unidade}));
        TRegistroUND& u = C.Unidades.Novo();
        u.Unidade = unidade;
        u.Descricao = Texto(*q, "descricao");
    }
}

void TExecutorExportacao::GerarProdutos(TRegistroCAB& C) {
    Etapa(QStringLiteral("Produtos"));
    const QString colunas =
        QStringLiteral(" p.id, ") + ColunaCodigoProduto() +
        QStringLiteral(", p.acodproduto cod_estab, p.adescricao, p.aunidade, p.acodbarras, p.class_fiscal, "
                       "p.genero, p.nfatorreducao, p.cest, p.linativo, p.nicmsvenda ");
    QString sql;
    bool periodo = true, inventario = false;
    if (Opcoes.ExportarNotas) {
        sql = QStringLiteral("select distinct") + colunas +
              QStringLiteral(
                  "from (select ni.acodproduto from notas_items ni inner join notas n on (n.id = ni.nota_id) "
                  "where (n.acodempresa = :empresa) and (n.dvenda between :dt_ini and :dt_fin) and (n.tipo = 'S') "
                  "and ((n.modelo = '01') or (n.modelo = '55')) union select ni.acodproduto from notas_items ni "
                  "inner join notas n on (n.id = ni.nota_id) where (n.acodempresa = :empresa) and "
                  "(coalesce(n.dentsaid, n.dvenda) between :dt_ini and :dt_fin) and (n.tipo = 'E') and "
                  "((n.modelo = '01') or (n.modelo = '55') or (n.modelo = '1B'))) a "
                  "inner join produtos p on (a.acodproduto = p.acodproduto and p.acodempresa = :empresa) order by 2");
    } else if (Opcoes.ExportarCupons) {
        sql = QStringLiteral("select distinct") + colunas +
              QStringLiteral("from produtos p inner join notas_items ni on (ni.acodproduto = p.acodproduto) "
                             "inner join notas n on (n.id = ni.nota_id) where (n.acodempresa = :empresa) and "
                             "(p.acodempresa = n.acodempresa) and "
                             "(n.dvenda between :dt_ini and :dt_fin) and (n.modelo = '37') order by 2");
    } else if (Opcoes.ExportarInventario) {
        periodo = false;
        inventario = true;
        sql = QStringLiteral("select") + colunas +
              QStringLiteral("from inventarios i inner join inventarios_items ii on (ii.inventario_id = i.id) "
                             "inner join produtos p on (p.acodproduto = ii.acodproduto and p.acodempresa = i.acodempresa) "
                             "where (i.id = :id) and "
                             "(i.acodempresa = :empresa) and (ii.quant > 0) and p.tipoproduto in ") +
              QLatin1String(TiposMercadoria) + QStringLiteral(" order by p.acodproduto");
    } else {
        periodo = false;
        sql = QStringLiteral("select distinct") + colunas +
              QStringLiteral("from produtos p where (p.acodempresa = :empresa) order by p.acodproduto");
    }
    IConsultaPtr q = Consulta(sql);
    if (periodo) LigarPeriodo(*q, FEmpresa.Codigo, FInicio, FFim);
    if (!periodo) q->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa.Codigo);
    if (inventario) q->ParamByName(QStringLiteral("id")).SetAsInteger(Opcoes.InventarioId);
    q->Open();

    IConsultaPtr u = Consulta(QStringLiteral("select ") + ColunaCodigoProduto() +
                              QStringLiteral(", u.unidade, u.fator_conv, p.acodbarras from produtos_unidades u inner "
                                             "join produtos p on (p.acodproduto = u.acodproduto and p.acodempresa = :empresa) "
                                             "where u.acodproduto = :acodproduto order by u.id"));
    for (; !q->Eof(); q->Next()) {
        const QString proprio = Texto(*q, "cod_estab");
        if (proprio.trimmed().isEmpty()) continue;
        FRegistro = QStringLiteral("produto ") + proprio;
        TRegistroPRO& p = C.Produtos.Novo();
        const QString ncm = Texto(*q, "class_fiscal").trimmed();
        const QString unidade = Texto(*q, "aunidade");
        const QString unidadeMaiuscula = unidade.trimmed().toUpper();
        p.Codigo = Texto(*q, "acodproduto");
        p.Descricao = Texto(*q, "adescricao");
        p.CodigoEstab = proprio;
        p.NCM = ncm.size() > 7 ? ncm : QString();
        p.Unidade = unidade;
        p.IndicadorUnidade = unidadeMaiuscula == u"UN" ? QStringLiteral("08") : QStringLiteral("06");
        p.CodigoUnidade = unidadeMaiuscula == u"UN"   ? QStringLiteral("29")
                          : unidadeMaiuscula == u"KG" ? QStringLiteral("14")
                                                      : QStringLiteral("22");
        p.NCMReduzido = ncm.size() > 7 ? ncm : QString();
        p.Grupo = Opcoes.GrupoProdutos;
        const QString genero = Texto(*q, "genero").trimmed();
        p.Genero = !genero.isEmpty() ? genero : ncm.size() < 2 ? Opcoes.GeneroProdutos : ncm.left(2);
        p.CodigoBarras = Texto(*q, "acodbarras");
        p.FatorReducao = Numero(*q, "nfatorreducao");
        p.AliquotaICMS = Numero(*q, "nicmsvenda");
        p.CEST = Texto(*q, "cest");
        p.Inativo = Texto(*q, "linativo") == u"T" ? QStringLiteral("S") : QStringLiteral("N");
        Status(QStringLiteral("Exportando Produto ") + p.Codigo.Valor());

        u->Close();
        u->ParamByName(QStringLiteral("acodproduto")).SetAsString(proprio);
        u->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa.Codigo);
        u->Open();
        const QString erro = QString::fromUtf8("Erro ao tentar exportar a(s) unidade(s) de medida do produto %1. ");
        if (u->IsEmpty())
            RegistrarErro(erro.arg(p.Codigo.Valor()) +
                          QString::fromUtf8("Unidade de medida não informada no cadastro de produtos"));
        bool achou = false;
        for (; !u->Eof(); u->Next()) {
            achou = achou || Texto(*u, "unidade") == unidade;
            TRegistroOUM& o = p.OutrasUnidades.Novo();
            o.CodigoProduto = Texto(*u, "acodproduto");
            o.Unidade = Texto(*u, "unidade");
            o.FatorConversao = Numero(*u, "fator_conv");
            o.CodigoBarras = Texto(*u, "acodbarras");
        }
        if (!achou)
            RegistrarErro(erro.arg(p.Codigo.Valor()) +
                          QString::fromUtf8("Unidade de medida informada no cadastro do produto difere da unidade "
                                            "de tranformação"));
    }
}

// ---- fiscal notes ----

// A note of the notes step as its lines are added up: its row, its record,
// and what its service lines and goods items leave for its summary lines
// and its own fields.
struct TExecutorExportacao::TNotaEmMontagem {
    IConsulta& Q;  // the note's row
    TRegistroNFM& N;
    QString Documento, Modelo, Status, Tipo, CFOP;
    bool Entrada = false, DeSaida = false, Eletronica = false;
    Currency BaseServicos, TotalISS;
    bool SoServico = false;  // services only, until a summary line is written
    std::vector<TGrupoICMS> Grupos;
    TSlot Isentas, Outras7, Outras8;
    Currency TotalProdutos;
    QString CSTResumo, CSTIPIResumo;  // of the last item read
    TNotaEmMontagem(IConsulta& Nota, TRegistroNFM& Registro) : Q(Nota), N(Registro) {
        Documento = Texto(Q, "documento");
        Modelo = Texto(Q, "modelo").trimmed();
        Status = Texto(Q, "astatus").trimmed();
        Tipo = Texto(Q, "tipo").trimmed();
        Entrada = Tipo == u"E";
        DeSaida = Tipo == u"S";
        Eletronica = Modelo == u"55";
        CFOP = Texto(Q, "cfop").trimmed();
    }
    bool Cancelada() const { return Status == u"C" || Status == u"D"; }
};

// The statement of the period's notes of one direction and models, past its
// "where": inbound by their entry date, outbound by their sale date and the
// statuses the layout takes; without service notes, no note with an ISS base.
QString TExecutorExportacao::FiltroNotas(bool Saida, const QString& Modelos, bool ComServicos) {
    QString f = Saida ? QStringLiteral("(n.dvenda between :dt_ini and :dt_fin) and (n.especie in ('N','C')) and "
                                       "(n.tipo = 'S') and (n.modelo in (%1)) and (n.astatus in "
                                       "('E','T','C','M','D'))")
                            .arg(Modelos)
                      : QStringLiteral("(coalesce(n.dentsaid, n.dvenda) between :dt_ini and :dt_fin) and "
                                       "(n.especie = 'N') and (n.tipo = 'E') and (n.astatus = 'E') and "
                                       "(n.modelo in (%1))")
                            .arg(Modelos);
    if (!ComServicos) f += QStringLiteral(" and (coalesce(n.base_iss, 0) = 0)");
    return f;
}

// The layout has no kind and no number for an NFC-e (model 65): written as
// an NF-e it would be a note without number whose customer and products are
// not in the file. The run leaves them out and says how many.
void TExecutorExportacao::AvisarNFCeForaDoLayout(bool Saida) {
    IConsultaPtr nfce =
        Consulta(QStringLiteral("select count(*) quantas from notas n where (n.acodempresa = :empresa) and ") +
                 FiltroNotas(Saida, QStringLiteral("'65'"), Opcoes.ExportarNotasServico));
    LigarPeriodo(*nfce, FEmpresa.Codigo, FInicio, FFim);
    nfce->Open();
    if (const int fora = nfce->FieldByName(QStringLiteral("quantas")).AsInteger(); fora > 0)
        RegistrarAviso(Format(QString::fromUtf8("NFC-e (modelo 65) não exportadas: %d. O layout do Fortes AC "
                                                "Fiscal não tem espécie para a NFC-e."),
                              {fora}));
}

void TExecutorExportacao::GerarNotasFiscais(TRegistroCAB& C) {
    Etapa(QStringLiteral("Notas Fiscais"));
    const bool saida = Opcoes.TipoOperacao == 1;
    if (Opcoes.TipoOperacao != 0 && !saida)
        throw uAppCore::EValidationError(QString::fromUtf8("Tipo de operação inválido: %1.").arg(Opcoes.TipoOperacao));
    const QString modelos =
        QStringLiteral("'01','1B'") + (Opcoes.ExportarNFe ? QStringLiteral(",'55'") : QString());
    const QString filtro = FiltroNotas(saida, modelos, Opcoes.ExportarNotasServico);
    if (Opcoes.ExportarNFe) AvisarNFCeForaDoLayout(saida);
    IConsultaPtr q = Consulta(QStringLiteral(
        "select n.tipo, n.aidf, n.serie, n.sub_serie, n.documento, n.form_ini, n.form_fin, n.dvenda, n.astatus, "
        "coalesce(n.dentsaid, n.dvenda) dentsaid, case n.tipo when 'E' then '1' || n.acodfornecedor when 'S' then "
        "'2' || n.acodcliente end codparticipante, n.valor_frete, n.valor_seguro, n.outras_despesas, n.valor_ipi, "
        "n.nvalordesc, n.valor_contabil, n.justificativa_canc, 'N' fatura, n.aobservacao, n.id, n.auf, n.cfop, "
        "n.cfop_adicional, n.base_ipi, n.vr_isentas_ipi, n.vr_outras_ipi, n.modelo, n.chave_acesso, n.emitida, "
        "cf.documento cf_documento, cf.num_ecf cf_num_ecf, r.nicmslocal, c.ind_ie, "
        "(select sum(q.nqtde) from notas_items q where q.nota_id = n.id) qtde_total "
        "from notas n left join notas cf on (n.cupom_id = cf.id) left join regioes r on (n.auf = r.auf) "
        "left join cliente c on (c.acodcliente = n.acodcliente) where (n.acodempresa = :empresa) and ") +
                              filtro + QStringLiteral(" order by n.tipo, n.documento, n.id"));
    LigarPeriodo(*q, FEmpresa.Codigo, FInicio, FFim);
    q->Open();

    // The service lines and goods items of every note of the period, each read
    // once and found by the note's id, not one statement per note.
    TLinhasPorNota servicos(
        QStringLiteral("select n.id nota_id, ") + ColunaCodigoProduto() +
        QStringLiteral(", i.id, i.vr_base_iss, i.cst_cofins, i.cst_pis, i.vr_base_cofins, i.vr_base_pis, p.niss "
                       "from notas n inner join notas_items i on (i.nota_id = n.id) inner join produtos p on "
                       "(p.acodproduto = i.acodproduto and p.acodempresa = n.acodempresa) where (n.acodempresa = :empresa) and ") +
            filtro + QStringLiteral(" and (i.tributacao = 'S') and n.astatus <> 'C' order by n.id, 2, i.id"),
        FEmpresa.Codigo, FInicio, FFim);
    TLinhasPorNota linhas(
        QStringLiteral("select n.id nota_id, ") + ColunaCodigoProduto() +
            QStringLiteral(", i.cfop, i.cst, i.cst_ipi, i.aunidade, i.nqtde, i.nsubtotal, i.nvaloripi, i.tributacao, "
                           "i.vr_base_icms, i.npercicms, i.vr_liq, i.vr_despesas, i.vr_frete, i.vr_seguro, "
                           "i.nvalordesc, i.vr_base_outras_icms, i.vr_base_isentas_icms, i.vr_base_nao_trib_icms, "
                           "i.npercipi, i.nvalorliquido, i.cst_cofins, i.cst_pis, i.vr_base_cofins, i.vr_base_pis, "
                           "t.nat_receita_cofins, t.nat_receita_pis from notas n left join notas_items i on (n.id = "
                           "i.nota_id) left join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) left join tabela_ncm t "
                           "on (t.codigo = p.class_fiscal) where (n.acodempresa = :empresa) and ") +
            filtro + QStringLiteral(" and p.tipoproduto not in ('2','3') and n.astatus <> 'C' order by n.id, i.item_id"),
        FEmpresa.Codigo, FInicio, FFim);

    for (; !q->Eof(); q->Next()) {
        TNotaEmMontagem nota(*q, C.NotasFiscais.Novo());
        FRegistro = QStringLiteral("nota ") + nota.Documento;
        Status(QStringLiteral("Exportando Notas Fiscais..."));
        const int notaId = Inteiro(*q, "id");
        GerarServicosNota(nota, *servicos.Q, servicos.Posicionar(notaId));
        GerarItensNota(nota, *linhas.Q, linhas.Posicionar(notaId));
        if (!nota.Cancelada()) GerarResumosICMS(nota);
        PreencherIdentificacaoNota(nota);
        if (!nota.N.Cancelada) PreencherValoresNota(nota);
    }
}

// The note's service lines (Quantos rows of S from its first) and, unless it
// is cancelled, their total line.
void TExecutorExportacao::GerarServicosNota(TNotaEmMontagem& Nota, IConsulta& S, int Quantos) {
    for (int k = 0; k < Quantos; ++k, S.Next()) {
        Nota.SoServico = true;
        TRegistroSVN& s = Nota.N.Servicos.Novo();
        s.Entrada = Nota.Entrada;
        s.Cancelada = Nota.Status == u"C";
        s.LucroRealOuPresumido = Opcoes.LucroRealOuPresumido;
        s.CodigoServico = Opcoes.CodigoServico;
        s.ValorServico = Dinheiro(S, "vr_base_iss");
        s.BaseISS = s.ValorServico;
        s.AliquotaISS = Numero(S, "niss");
        s.ValorISS = AplicarPercentual(s.BaseISS, s.AliquotaISS, TRegraDinheiro::Truncar, 2);
        s.CSTCOFINS = Texto(S, "cst_cofins");
        s.CSTPIS = Texto(S, "cst_pis");
        if (!s.Cancelada) {
            s.BaseCOFINS = Dinheiro(S, "vr_base_cofins");
            s.BasePIS = Dinheiro(S, "vr_base_pis");
        }
        Nota.BaseServicos += s.BaseISS;
        Nota.TotalISS += s.ValorISS;
    }
    if (Nota.Status != u"C" && Nota.BaseServicos.Units() > 0) {
        TRegistroTSN& t = Nota.N.TotaisServicos.Novo();
        t.BaseISS = Nota.BaseServicos;
        t.ValorServicos = Nota.BaseServicos;
        t.CodigoAtividade = Opcoes.CodigoAtividade;
        t.AliquotaISS = Nota.TotalISS.ToDouble() / Nota.BaseServicos.ToDouble() * 100;
        if (!Nota.Entrada) {
            t.UF = FEmpresa.UF;
            t.CodigoMunicipio = FEmpresa.CodMunicipio.mid(2, 5);
        }
        if (FEmpresa.UF == u"CE") t.CodigoServico = Opcoes.CodigoServico;
    }
}

// The note's goods items (Quantos rows of I from its first): the summary's
// CSTs are the first item's even when the items are not informed, the last
// one's when they are.
void TExecutorExportacao::GerarItensNota(TNotaEmMontagem& Nota, IConsulta& I, int Quantos) {
    if (Quantos > 0) {
        Nota.CSTResumo = Texto(I, "cst").trimmed();
        Nota.CSTIPIResumo = Texto(I, "cst_ipi");
    }
    if (!Opcoes.InformarItensDocumentos || Nota.Cancelada()) return;
    for (int k = 0; k < Quantos; ++k, I.Next()) GerarItemNota(Nota, I);
}

// Which part of a note's ICMS summary an item's value goes to, by its CST's
// taxation (the CST's last two digits).
TExecutorExportacao::TParteResumoICMS TExecutorExportacao::ParteResumoICMS(const QString& Tributacao) {
    if (Tributacao == u"00" || Tributacao == u"20" || Tributacao == u"90") return TParteResumoICMS::Tributada;
    if (Tributacao == u"10" || Tributacao == u"30" || Tributacao == u"70") return TParteResumoICMS::ComSubstituicao;
    if (Tributacao == u"60") return TParteResumoICMS::Outras;
    if (Tributacao == u"40" || Tributacao == u"41") return TParteResumoICMS::Isenta;
    return TParteResumoICMS::SemAliquota;
}

QString TExecutorExportacao::ClasseCSTICMS(const QString& Tributacao, bool Saida) {
    if (Saida) return QStringLiteral("0");
    if (Tributacao == u"00") return QStringLiteral("3");
    if (Tributacao == u"20") return QStringLiteral("2");
    if (Tributacao == u"10" || Tributacao == u"30" || Tributacao == u"70") return QStringLiteral("1");
    if (Em(Tributacao, "40,41,50,51,60,90")) return QStringLiteral("0");
    return QString();
}

QString TExecutorExportacao::NaturezaReceitaPisCofins(const QString& CST, const QString& Natureza) {
    return Em(CST, "02,03,04,05,06,07,08,09") && Natureza.isEmpty() ? QStringLiteral("306") : Natureza;
}

// One goods item: its record, its share of the note's summary and, under a
// rate difference, its DNM line.
void TExecutorExportacao::GerarItemNota(TNotaEmMontagem& Nota, IConsulta& I) {
    TRegistroNFM& n = Nota.N;
    const bool optanteSimples = Em(FEmpresa.CRT, "1,2");
    const QString cst = Texto(I, "cst").trimmed();
    const QString x = TributacaoDoCST(cst);
    Nota.CSTResumo = cst;
    Nota.CSTIPIResumo = Texto(I, "cst_ipi");
    const QString cfopItem = Texto(I, "cfop").trimmed();
    TRegistroPNM& i = n.Itens.Novo();
    i.Entrada = Nota.Entrada;
    i.OptanteSimples = optanteSimples;
    i.LucroRealOuPresumido = Opcoes.LucroRealOuPresumido;
    i.CodigoProduto = Texto(I, "acodproduto");
    i.CFOP = Nulo(I, "cfop") ? Nota.CFOP : cfopItem;
    if (Nota.DeSaida) i.CFOPAdicional = Texto(Nota.Q, "cfop_adicional");
    i.OrigemMercadoria = cst.left(1);
    if (optanteSimples) {
        i.OrigemMercadoriaSN = cst.left(1);
        i.CSOSN = cst.mid(1, 3);
        i.CSTICMS = cst.mid(1, 3);
    } else {
        i.CSTICMS = cst.mid(1, 2);
    }
    i.Unidade = Texto(I, "aunidade");
    i.Quantidade = Numero(I, "nqtde");
    i.ValorTotal = ArredondarDinheiroABNT(Dinheiro(I, "nsubtotal"), 2);
    Nota.TotalProdutos += i.ValorTotal;
    i.ValorIPIIndustria = FEmpresa.EquiparadaIndustria ? Currency() : Dinheiro(I, "nvaloripi");
    i.TributacaoICMS = TributacaoParaCodigoICMS(Texto(I, "tributacao").trimmed());
    i.BaseICMS = Dinheiro(I, "vr_base_icms");
    i.AliquotaICMS = Numero(I, "npercicms");
    SomarAoResumoICMS(Nota, I, x, i.AliquotaICMS, i.BaseICMS);

    i.ClasseCSTICMS = ClasseCSTICMS(x, Nota.DeSaida);
    if (i.ClasseCSTICMS == u"3") {
        TRegistroDNM& d = n.DiferenciaisAliquota.Novo();
        d.BaseICMS = i.BaseICMS;
        d.AliquotaICMS = i.AliquotaICMS;
        d.AliquotaInterna = FEmpresa.AliquotaVendaUF;
    }
    PreencherIPIItem(i, I, Nota.DeSaida);
    if (TCFOP::EhDevolucaoEntrada(Nota.CFOP) || Opcoes.InformarPisCofins) {
        i.CSTCOFINS = Texto(I, "cst_cofins");
        i.CSTPIS = Texto(I, "cst_pis");
        i.BaseCOFINS = Dinheiro(I, "vr_base_cofins");
        i.BasePIS = Dinheiro(I, "vr_base_pis");
        if (i.CSTCOFINS.Valor() == u"73" && i.BaseCOFINS.Units() == 0 && i.BasePIS.Units() == 0) {
            i.BaseCOFINS = i.ValorTotal;
            i.BasePIS = i.ValorTotal;
        }
    }
    i.ValorFrete = Dinheiro(I, "vr_frete");
    i.ValorSeguro = Dinheiro(I, "vr_seguro");
    i.ValorDesconto = Dinheiro(I, "nvalordesc");
    i.OutrasDespesas = Dinheiro(I, "vr_despesas");
    i.ValorContabil = i.ValorTotal + i.ValorFrete + i.ValorSeguro + i.OutrasDespesas - i.ValorDesconto;
    i.NaturezaReceitaCOFINS = NaturezaReceitaPisCofins(Texto(I, "cst_cofins").trimmed(), Texto(I, "nat_receita_cofins"));
    i.NaturezaReceitaPIS = NaturezaReceitaPisCofins(Texto(I, "cst_pis").trimmed(), Texto(I, "nat_receita_pis"));
    if (Nota.Entrada &&
        Em(cfopItem, "1651,1652,1653,1658,1659,1660,1661,1662,1663,1664,2651,2652,2653,2658,2659,2660,"
                     "2661,2662,2663,2664,3651,3652,3653"))
        i.Combustivel = QStringLiteral("S");
    const double local = Numero(Nota.Q, "nicmslocal");
    if (Nota.DeSaida && Texto(Nota.Q, "emitida") == u"T" && Texto(Nota.Q, "ind_ie").trimmed() == u"9" &&
        i.BaseICMS.Units() > 0 && i.AliquotaICMS > 0 && local > 0) {
        i.ValorDIFAL = AplicarPercentual(i.BaseICMS, local - i.AliquotaICMS, TRegraDinheiro::ABNT, 2);
        i.AliquotaInterestadual = i.AliquotaICMS;
        i.AliquotaInterna = local;
    }
}

// The item's value in the part of the summary its taxation X chooses; an
// inbound item under substitution also gives its SNM line.
void TExecutorExportacao::SomarAoResumoICMS(TNotaEmMontagem& Nota, IConsulta& I, const QString& X, double Aliquota,
                                            Currency Base) {
    const QString cfopItem = Texto(I, "cfop").trimmed();
    const int cfopGrupo = CFOPNumero(cfopItem.isEmpty() ? Nota.CFOP : cfopItem);
    const Currency liq = Dinheiro(I, "vr_liq");
    const Currency despesas = Dinheiro(I, "vr_despesas");
    const Currency frete = Dinheiro(I, "vr_frete");
    switch (ParteResumoICMS(X)) {
        case TParteResumoICMS::ComSubstituicao:
            if (Nota.Entrada) AdicionarSubstituicaoICMS(Nota.N, Aliquota, liq);
            [[fallthrough]];
        case TParteResumoICMS::Tributada:
            AcumularGrupo(Nota.Grupos, Aliquota, cfopGrupo, liq + despesas + frete, Base);
            break;
        case TParteResumoICMS::Outras: {
            if (Nota.Entrada) AdicionarSubstituicaoICMS(Nota.N, Aliquota, liq);
            const Currency a = Dinheiro(I, "vr_base_outras_icms") + despesas + frete;
            const int cfop = CFOPNumero(cfopItem);
            TSlot& s = Nota.Outras7.ValorContabil.Units() != 0 && cfop != Nota.Outras7.CFOP ? Nota.Outras8
                                                                                              : Nota.Outras7;
            s.ValorContabil += a;
            s.Valor += a;
            s.CFOP = cfop;
            break;
        }
        case TParteResumoICMS::Isenta:
            Nota.Isentas.ValorContabil += liq;
            Nota.Isentas.Valor += Dinheiro(I, X == u"40" ? "vr_base_isentas_icms" : "vr_base_nao_trib_icms");
            Nota.Isentas.CFOP = CFOPNumero(cfopItem);
            break;
        case TParteResumoICMS::SemAliquota:
            AcumularGrupo(Nota.Grupos, 0, CFOPNumero(cfopItem), liq, Currency());
            break;
    }
}

QString TExecutorExportacao::ClasseCSTIPI(bool EquiparadaIndustria, const QString& CSTIPI) {
    return EquiparadaIndustria        ? QStringLiteral("1")
           : Em(CSTIPI, "00,01,50,51") ? QStringLiteral("2")
                                       : QStringLiteral("3");
}

// The item's IPI: a company equated to industry with an item of IPI rate and
// no CST sends its IPI under the chosen CST; under CST 49 none is sent.
void TExecutorExportacao::PreencherIPIItem(TRegistroPNM& Item, IConsulta& I, bool Saida) {
    const QString cstIPI = Texto(I, "cst_ipi").trimmed();
    Item.ClasseCSTIPI = ClasseCSTIPI(FEmpresa.EquiparadaIndustria, cstIPI);
    Item.CSTIPI = Saida ? QStringLiteral("99") : QStringLiteral("49");
    if (FEmpresa.EquiparadaIndustria && cstIPI.isEmpty() && Numero(I, "npercipi") > 0) {
        Item.BaseIPI = Dinheiro(I, "nvalorliquido");
        Item.AliquotaIPI = Numero(I, "npercipi");
        Item.ValorIPI = Dinheiro(I, "nvaloripi");
        Item.CSTIPI = Opcoes.CSTIPIPadrao;
    }
    if (Item.CSTIPI == u"49") {
        Item.BaseIPI = Currency();
        Item.AliquotaIPI = 0;
        Item.ValorIPI = Currency();
    }
}

// The note's ICMS summary lines: one a (rate, CFOP) group, the exempt amounts
// on the first (or alone), the other amounts apart, and a services-only note
// its own line; the note's IPI on each.
void TExecutorExportacao::GerarResumosICMS(TNotaEmMontagem& Nota) {
    IConsulta& q = Nota.Q;
    TRegistroNFM& n = Nota.N;
    const QString uf = Texto(q, "auf").trimmed();
    bool primeira = true;
    const auto resumo = [&](bool ComAdicional) -> TRegistroINM& {
        TRegistroINM& r = n.ResumosICMS.Novo();
        r.UF = uf == u"EX" ? QString() : uf;
        if (ComAdicional) r.CFOPAdicional = Texto(q, "cfop_adicional");
        r.OrigemMercadoria = OrigemDoCST(Nota.CSTResumo);
        r.CSTICMS = TributacaoDoCST(Nota.CSTResumo);
        if (FEmpresa.CRT == u"1") r.OrigemMercadoriaSN = OrigemDoCST(Nota.CSTResumo);
        r.CSTIPI = Nota.CSTIPIResumo;
        Nota.SoServico = false;
        return r;
    };
    const auto ipi = [&](TRegistroINM& r) {
        r.BaseIPI = Dinheiro(q, "base_ipi");
        r.ValorIPI = Dinheiro(q, "valor_ipi");
        r.ValorIsentasIPI = Dinheiro(q, "vr_isentas_ipi");
        r.ValorOutrasIPI = Dinheiro(q, "vr_outras_ipi");
    };
    for (const TGrupoICMS& g : Nota.Grupos) {
        if (g.CFOP == 0) break;
        TRegistroINM& r = resumo(true);
        PreencherGrupo(r, g);
        r.CFOP = CFOP4(g.CFOP);
        if (primeira) {
            r.ValorIsentasICMS = Nota.Isentas.Valor;
            ipi(r);
        }
        primeira = false;
    }
    if (n.ResumosICMS.Count() == 0 && !Nota.Isentas.Vazio()) {
        TRegistroINM& r = resumo(true);
        r.ValorContabil = Nota.Isentas.ValorContabil;
        r.CFOP = CFOP4(Nota.Isentas.CFOP);
        r.ValorIsentasICMS = Nota.Isentas.Valor;
        ipi(r);
    }
    for (const TSlot* s : {&Nota.Outras7, &Nota.Outras8}) {
        if (s->Vazio()) continue;
        TRegistroINM& r = resumo(true);
        r.ValorContabil = s->ValorContabil;
        r.CFOP = CFOP4(s->CFOP);
        r.ValorOutrasICMS = s->Valor;
        ipi(r);
    }
    if (Nota.SoServico) {
        TRegistroINM& r = resumo(false);
        r.ValorContabil = Nota.BaseServicos;
        r.ValorOutrasICMS = Nota.BaseServicos;
        r.CFOP = Nota.CFOP;
        ipi(r);
    }
}

QString TExecutorExportacao::EspecieNota(const QString& Modelo) {
    return Modelo == u"01" ? QStringLiteral("NF1") : Modelo == u"1B" ? QStringLiteral("NFA") : QStringLiteral("NFE");
}

QString TExecutorExportacao::NumeroNota(const QString& Modelo, const QString& Documento) {
    if (Modelo != u"01" && Modelo != u"1B" && Modelo != u"55") return QString();
    return QString::number(InteiroOuErro(Documento, QStringLiteral("documento")))
        .rightJustified(Modelo == u"01" ? 6 : 9, QLatin1Char('0'));
}

// What the note is: kind, issuer, AIDF, series, number, forms, dates,
// situation, key and CFOP, with an error for each the layout cannot take.
void TExecutorExportacao::PreencherIdentificacaoNota(TNotaEmMontagem& Nota) {
    IConsulta& q = Nota.Q;
    TRegistroNFM& n = Nota.N;
    const QString& modelo = Nota.Modelo;
    const QString& documento = Nota.Documento;
    n.Cancelada = Nota.Cancelada();
    n.Estabelecimento = Opcoes.CodigoEstabelecimento;
    n.Operacao = Nota.Tipo;
    n.Especie = EspecieNota(modelo);
    n.EmissaoPropria = Nota.DeSaida || Texto(q, "emitida") == u"T";
    if (modelo == u"01" && Nota.DeSaida && n.EmissaoPropria) {
        const QString aidf = Texto(q, "aidf").trimmed();
        if (aidf.isEmpty())
            RegistrarErro(Format(QString::fromUtf8("AIDF da Nota Fiscal %s não informado."), {documento}));
        n.AIDF = aidf;
    }
    n.Serie = Texto(q, "serie");
    n.Subserie = Texto(q, "sub_serie");
    if (const QString numero = NumeroNota(modelo, documento); !numero.isEmpty())
        n.Numero = numero;
    else
        RegistrarErro(Format(QString::fromUtf8("Modelo da Nota Fiscal %s inválido: (%s)."), {documento, modelo}));
    if (modelo == u"01" && n.EmissaoPropria) {
        n.FormularioInicial = Texto(q, "form_ini");
        n.FormularioFinal = Texto(q, "form_fin");
    }
    const TDateTime emissao = Data(q, "dvenda");
    n.DataEmissao = emissao;
    if (Nota.DeSaida) {
        n.Situacao = SituacaoDocumentoFortes(Nota.Status);
        n.Hora = FormatDateTime(QStringLiteral("hh:nn:ss"), emissao);
    }
    if (Nota.Eletronica) n.ChaveAcesso = Texto(q, "chave_acesso");
    if (Nota.Eletronica && Nota.DeSaida && n.Cancelada) n.JustificativaCancelamento = Texto(q, "justificativa_canc");
    if (Nota.Eletronica && (Nota.DeSaida || n.EmissaoPropria)) {
        n.CFOP = Nota.CFOP;
        const QString uf = Texto(q, "auf").trimmed();
        if (!TCFOP::CompativelComUF(Nota.CFOP, uf, FEmpresa.UF))
            RegistrarErro(Format(QString::fromUtf8("CFOP (%s) incompatível com a UF (%s). Documento: %s."),
                                 {Nota.CFOP, uf, documento}));
    }
}

// The amounts and references of a note that is not cancelled.
void TExecutorExportacao::PreencherValoresNota(TNotaEmMontagem& Nota) {
    IConsulta& q = Nota.Q;
    TRegistroNFM& n = Nota.N;
    if (Nulo(q, "dentsaid"))
        RegistrarErro(
            Format(QString::fromUtf8("Data de Entrada/Saída inválida da Nota Fiscal %s."), {Nota.Documento}));
    else
        n.DataEntradaSaida = Data(q, "dentsaid");
    const QString participante = Texto(q, "codparticipante");
    if (participante.trimmed().isEmpty())
        RegistrarErro(Format(QString::fromUtf8("Documento %s sem o código do participante."), {Nota.Documento}));
    else
        n.CodigoParticipante = static_cast<int>(InteiroOuErro(participante, QStringLiteral("código do participante")));
    n.ValorProdutos = Nota.TotalProdutos;
    n.ValorFrete = Dinheiro(q, "valor_frete");
    n.ValorSeguro = Dinheiro(q, "valor_seguro");
    n.OutrasDespesas = Dinheiro(q, "outras_despesas");
    n.ValorIPI = Dinheiro(q, "valor_ipi");
    n.ValorDesconto = Dinheiro(q, "nvalordesc");
    n.ValorServicos = Nota.BaseServicos;
    n.ValorDocumento = TruncarDinheiro(Dinheiro(q, "valor_contabil"), 2);
    n.QuantidadeTotal = static_cast<int>(std::lround(Numero(q, "qtde_total")));
    n.Fatura = Texto(q, "fatura");
    n.NumeroECF = Direita3(Texto(q, "cf_num_ecf"));
    n.NumeroCupom = Texto(q, "cf_documento");
    n.ValorContabil = Dinheiro(q, "valor_contabil");
    n.ValorContabil2 = n.ValorContabil;
    // Its bars and line breaks are the writer's to replace, and to note in the run's messages.
    n.Observacao = Texto(q, "aobservacao");
}

// ---- consumer notes ----

void TExecutorExportacao::GerarNotasConsumidor(TRegistroCAB& C) {
    Etapa(QStringLiteral("Notas Fiscais de Venda ao Consumidor"));
    // One row per note: a note paid partly in cash and partly on credit is one
    // note, "P" when any of its payments is not a cash form.
    QString sql = QStringLiteral(
        "select n.tipo, n.aidf, n.serie, n.sub_serie, n.form_ini, n.form_fin, n.dvenda, n.astatus, n.dentsaid, "
        "n.documento, n.valor_contabil, n.aobservacao, n.cfop, n.nvalordesc, n.auf, n.num_ecf, n.id, n.acodcliente, "
        "case when exists (select 1 from notas_pgtos np left join formas_pgto fp on (fp.codigo = np.pgto_id) where "
        "np.nota_id = n.id and np.pgto_id <> '80' and coalesce(fp.is_cash, 'F') <> 'T') then 'P' else 'V' end "
        "fatura, (select sum(q.nqtde) from notas_items q where q.nota_id = n.id) qtde_total "
        "from notas n where (n.acodempresa = :empresa) and (n.especie = 'N') and (n.modelo = '02') and "
        "exists (select 1 from notas_pgtos np where np.nota_id = n.id and np.pgto_id <> '80') and "
        "(((n.tipo = 'S') and (n.dvenda between :dt_ini and :dt_fin)) or ((n.tipo = 'E') and (n.dentsaid between "
        ":dt_ini and :dt_fin)))");
    if (!Opcoes.ExportarNotasServico) sql += QStringLiteral(" and (coalesce(n.base_iss, 0) = 0)");
    sql += QStringLiteral(" order by n.tipo, n.documento");
    IConsultaPtr q = Consulta(sql);
    LigarPeriodo(*q, FEmpresa.Codigo, FInicio, FFim);
    q->Open();
    IConsultaPtr itens = Consulta(
        QStringLiteral("select ") + ColunaCodigoProduto() +
        QStringLiteral(", p.asituacaotrib, i.nqtde, p.aunidade, i.nvalorliquido, i.npercicms, p.alegendaaliquota, "
                       "i.cst_pis, i.cst_cofins, i.vr_liq, i.vr_base_icms, i.vr_icms, i.vr_base_cofins, i.vr_base_pis, "
                       "t.nat_receita_pis, t.nat_receita_cofins from notas n left join notas_items i on (n.id = "
                       "i.nota_id) left join produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) left join tabela_ncm t on "
                       "(t.codigo = p.class_fiscal) where (n.id = :nota_id) and p.tipoproduto not in ('2','3') and "
                       "n.astatus <> 'C' order by i.item_id"));
    for (; !q->Eof(); q->Next()) {
        const QString documento = Texto(*q, "documento");
        const QString tipo = Texto(*q, "tipo").trimmed();
        const QString status = Texto(*q, "astatus").trimmed();
        const QString cfop = Texto(*q, "cfop").trimmed();
        FRegistro = QStringLiteral("nota ") + documento;
        TRegistroNVC& n = C.NotasConsumidor.Novo();
        Currency totalLiquido, totalBase, totalICMS;
        if (Opcoes.InformarItensDocumentos) {
            Reabrir(*itens, "nota_id", Inteiro(*q, "id"));
            for (; !itens->Eof(); itens->Next()) {
                const QString sit = Texto(*itens, "asituacaotrib").trimmed();
                TRegistroPNC& i = n.Itens.Novo();
                i.Entrada = tipo == u"E";
                i.LucroRealOuPresumido = Opcoes.LucroRealOuPresumido;
                i.CodigoProduto = Texto(*itens, "acodproduto");
                i.CFOP = cfop;
                i.OrigemMercadoria = OrigemDoCST(sit);
                i.CSTICMS = TributacaoDoCST(sit);
                i.Unidade = Texto(*itens, "aunidade");
                i.Quantidade = Numero(*itens, "nqtde");
                i.ValorLiquido = Dinheiro(*itens, "vr_liq");
                i.TributacaoICMS = TributacaoParaCodigoICMS(Texto(*itens, "alegendaaliquota").trimmed());
                if (i.CSTICMS == u"00") {
                    i.BaseICMS = Dinheiro(*itens, "vr_base_icms");
                    i.AliquotaICMS = Numero(*itens, "npercicms");
                    totalBase += i.BaseICMS;
                    totalICMS += Dinheiro(*itens, "vr_icms");
                }
                i.BaseCOFINS = Dinheiro(*itens, "vr_base_cofins");
                i.BasePIS = Dinheiro(*itens, "vr_base_pis");
                i.CSTCOFINS = Texto(*itens, "cst_cofins");
                i.CSTPIS = Texto(*itens, "cst_pis");
                i.NaturezaReceitaCOFINS = Texto(*itens, "nat_receita_cofins");
                i.NaturezaReceitaPIS = Texto(*itens, "nat_receita_pis");
                totalLiquido += ArredondarDinheiroABNT(Dinheiro(*itens, "nvalorliquido"), 2);
            }
        }
        if (!(status == u"C" && tipo != u"E")) {
            TRegistroIVC& r = n.ResumosICMS.Novo();
            r.UF = Texto(*q, "auf");
            r.CFOP = cfop;
            r.ValorContabil = totalLiquido;
            r.BaseICMS = totalBase;
            r.AliquotaICMS = totalBase.Units() == 0 ? 0 : totalICMS.ToDouble() / totalBase.ToDouble() * 100;
            r.ValorICMS = totalICMS;
            r.ValorIsentasOutras = totalBase.Units() == 0 ? totalLiquido : Currency();
        }
        n.Estabelecimento = Opcoes.CodigoEstabelecimento;
        n.AIDF = Texto(*q, "aidf");
        n.Serie = Texto(*q, "serie");
        n.Subserie = Texto(*q, "sub_serie");
        n.Numero = documento;
        n.FormularioInicial = Texto(*q, "form_ini");
        n.FormularioFinal = Texto(*q, "form_fin");
        n.DataEmissao = Data(*q, "dvenda");
        n.Cancelada = status == u"C";
        if (Texto(*q, "auf").trimmed() == u"DF") n.CodigoCliente = Texto(*q, "acodcliente");
        if (!n.Cancelada) {
            n.DataSaida = Data(*q, "dentsaid");
            n.ValorProdutos = totalLiquido;
            n.ValorDesconto = Dinheiro(*q, "nvalordesc");
            n.QuantidadeTotal = static_cast<int>(std::lround(Numero(*q, "qtde_total")));
            n.Fatura = Texto(*q, "fatura");
            n.NumeroECF = Direita3(Texto(*q, "num_ecf"));
            n.NumeroCupom = documento;
            n.ValorContabil = Dinheiro(*q, "valor_contabil");
            n.ValorContabil2 = n.ValorContabil;
            n.Observacao = Texto(*q, "aobservacao");
        }
    }
}

// ---- freight bills ----

void TExecutorExportacao::GerarConhecimentos(TRegistroCAB& C) {
    Etapa(QStringLiteral("Conhecimentos de Transporte"));
    // Each bill once, however many of its notes were entered in the period.
    IConsultaPtr q = Consulta(QStringLiteral(
        "select c.id, c.documento, '1' || c.transportadora_id remetente, c.dt_emissao, c.cfop, c.frete, c.modelo, "
        "c.serie, c.sub_serie, c.dt_prest_servico, c.vr_outros, c.vr_base_calculo, c.aliquota_icms, c.vr_icms, "
        "c.vr_total, c.cst, c.observacoes, c.chave_acesso, f.auf, f.cod_municipio from conhecimento_transp c "
        "inner join fornecedor f on (c.transportadora_id = f.acodfornecedor) where (c.acodempresa = :empresa) and "
        "exists (select 1 from conhecimento_transp_items i inner join notas n on (i.nota_id = n.id) where "
        "(i.conhecimento_transp_id = c.id) and (n.dentsaid between :dt_ini and :dt_fin)) order by c.dt_emissao, "
        "c.documento"));
    LigarPeriodo(*q, FEmpresa.Codigo, FInicio, FFim);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const QString documento = Texto(*q, "documento");
        FRegistro = QStringLiteral("conhecimento ") + documento;
        Status(QStringLiteral("Exportando Conhecimentos de Transporte..."));
        TRegistroCTC& c = C.Conhecimentos.Novo();
        c.UFEmpresa = FEmpresa.UF;
        c.Estabelecimento = Opcoes.CodigoEstabelecimento;
        c.Operacao = QStringLiteral("E");
        const QString modelo = Texto(*q, "modelo").trimmed();
        c.Especie = modelo == u"08"   ? QStringLiteral("CTRC")
                    : modelo == u"8B" ? QStringLiteral("CTA")
                    : modelo == u"09" ? QStringLiteral("CTAC")
                    : modelo == u"10" ? QStringLiteral("CA")
                    : modelo == u"11" ? QStringLiteral("CTFC")
                    : modelo == u"57" ? QStringLiteral("CTE")
                                      : QString();
        c.Serie = Texto(*q, "serie");
        c.Subserie = Texto(*q, "sub_serie");
        c.Numero = documento;
        c.DataEmissao = Data(*q, "dt_emissao");
        c.DataPrestacao = Data(*q, "dt_prest_servico");
        const QString frete = Texto(*q, "frete").trimmed();
        c.ModalidadeFrete = frete == u"1" ? QStringLiteral("F")
                            : frete == u"0" || frete == u"2" ? QStringLiteral("C")
                                                             : QStringLiteral("S");
        c.Remetente = Texto(*q, "remetente");
        c.CFOP = Texto(*q, "cfop");
        c.ValorTotal = Dinheiro(*q, "vr_total");
        c.BaseCalculo = Dinheiro(*q, "vr_base_calculo");
        c.AliquotaICMS = Numero(*q, "aliquota_icms");
        c.ValorICMS = Dinheiro(*q, "vr_icms");
        c.ValorOutros = Dinheiro(*q, "vr_outros");
        if (Texto(*q, "auf").trimmed() == u"CE") {
            c.UF = QStringLiteral("CE");
            c.CodigoMunicipio = Texto(*q, "cod_municipio").trimmed().mid(2, 5);
        }
        c.Observacao = Texto(*q, "observacoes");
        c.CST = Texto(*q, "cst");
        if (c.CST.Vazio())
            RegistrarAviso(Format(QString::fromUtf8("CST não informado para o Documento %s. Esta informação é "
                                                    "necessária para o Sped Fiscal."),
                                  {documento}));
        if (c.Especie == QStringLiteral("CTE")) c.ChaveAcesso = Texto(*q, "chave_acesso");
    }
}

// ---- fiscal-printer days ----

// A printer day as its coupons are added up: every rate it has (no limit),
// the exempt and the other amounts, and the CST its summary lines carry (the
// last item's).
struct TExecutorExportacao::TDiaECF {
    TRegistroCFC& D;
    TDateTime Dia;
    std::vector<TGrupoICMS> Grupos;
    TSlot Isentas, Outras;
    QString CSTUltimo;
    bool TemItem = false;
};

// A coupon's items as they are added to its day: its own groups, exempt and
// other amounts, which join the day's once the coupon is whole.
struct TExecutorExportacao::TCupomEmMontagem {
    IConsulta& Q;  // the coupon's row
    TRegistroCCF& C;
    QString Documento;
    bool Cancelado = false;
    std::vector<TItemDescontoCupom> Descontos;  // an item's share, in the items' order
    std::vector<TGrupoICMS> Grupos;
    TSlot Isentas, Outras;
};

void TExecutorExportacao::GerarCupons(TRegistroCAB& C) {
    Etapa(QStringLiteral("Cupons Fiscais"));
    QString sql = QStringLiteral(
        "select e.num_serie, e.num_seq num_ecf, z.id, z.dt_mov, z.cont_ordem_op, z.cont_reducao_z, "
        "z.cont_reinicio_op, z.vr_venda_bruta_dia, z.vr_gt, z.vr_cancelamentos_icms, z.vr_descontos_icms, "
        "z.vr_subst_trib_icms, z.vr_isentas_icms, z.vr_nao_incidencia_icms, min(n.documento) coo_ini, "
        "max(n.documento) coo_fin from ecf_rz z inner join ecf e on (z.ecf_id = e.id) inner join notas n on "
        "(n.rz_id = z.id) where (n.acodempresa = :empresa) and (z.dt_mov between :dt_ini and :dt_fin)");
    if (!Opcoes.NumeroECF.trimmed().isEmpty()) sql += QStringLiteral(" and (e.num_seq = :num_ecf)");
    sql += QStringLiteral(
        " group by e.num_serie, e.num_seq, z.id, z.dt_mov, z.cont_ordem_op, z.cont_reducao_z, z.cont_reinicio_op, "
        "z.vr_venda_bruta_dia, z.vr_gt, z.vr_cancelamentos_icms, z.vr_descontos_icms, z.vr_subst_trib_icms, "
        "z.vr_isentas_icms, z.vr_nao_incidencia_icms order by 1, 2, z.dt_mov");
    IConsultaPtr q = Consulta(sql);
    LigarPeriodo(*q, FEmpresa.Codigo, FInicio, FFim);
    if (!Opcoes.NumeroECF.trimmed().isEmpty())
        q->ParamByName(QStringLiteral("num_ecf"))
            .SetAsInteger(static_cast<int>(InteiroOuErro(Opcoes.NumeroECF, QStringLiteral("número do ECF"))));
    q->Open();
    IConsultaPtr cupons = Consulta(QStringLiteral(
        "select n.id, n.documento, n.vr_iss, n.nvalordesc, n.auf, n.astatus, n.acodcliente, n.tipo from notas n "
        "where (n.rz_id = :rz_id) and (n.acodempresa = :empresa) and n.modelo < '70' order by n.documento"));
    cupons->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa.Codigo);
    IConsultaPtr itens = Consulta(
        QStringLiteral("select i.item_id, ") + ColunaCodigoProduto() +
        QStringLiteral(", i.nqtde, i.aunidade, i.nsubtotal, i.cfop, i.tributacao, i.cst_pis, i.cst_cofins, "
                       "t.nat_receita_pis, t.nat_receita_cofins, i.vr_base_cofins, i.vr_base_pis, i.nvalordesc, "
                       "i.astatus, i.nvalorliquido, i.vr_base_icms, i.npercicms, i.vr_base_outras_icms, "
                       "i.vr_base_nao_trib_icms, i.vr_base_isentas_icms, i.cst, i.perc_cofins, i.vr_cofins, "
                       "i.perc_pis, i.vr_pis from notas_items i inner join notas n on (n.id = i.nota_id) inner join "
                       "produtos p on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) left join tabela_ncm t on (t.codigo = p.class_fiscal) where (i.nota_id = "
                       ":nota_id) order by i.item_id"));
    for (; !q->Eof(); q->Next()) {
        TDiaECF dia{C.MovimentosECF.Novo(), Data(*q, "dt_mov"), {}, {}, {}, {}, false};
        FRegistro = QStringLiteral("redução Z de ") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), dia.Dia);
        PreencherReducaoZ(dia.D, *q);
        Reabrir(*cupons, "rz_id", Inteiro(*q, "id"));
        for (; !cupons->Eof(); cupons->Next()) GerarCupom(dia, *cupons, *itens);
        GerarResumosDiaECF(dia);
    }
}

// The printer day's own counters and totals, from its Z reduction.
void TExecutorExportacao::PreencherReducaoZ(TRegistroCFC& D, IConsulta& Z) {
    const auto seis = [&](const char* Campo) {
        return QString::number(Inteiro(Z, Campo)).rightJustified(6, QLatin1Char('0'));
    };
    D.Estabelecimento = Opcoes.CodigoEstabelecimento;
    D.DataMovimento = Data(Z, "dt_mov");
    D.NumeroECF = QString::number(Texto(Z, "num_ecf").trimmed().toInt()).rightJustified(3, QLatin1Char('0'));
    D.ContadorOrdemOperacao = seis("cont_ordem_op");
    D.COOInicial = seis("coo_ini");
    D.COOFinal = seis("coo_fin");
    D.ContadorReducaoZ = seis("cont_reducao_z");
    D.ContadorReinicioOperacao = seis("cont_reinicio_op");
    D.VendaBrutaDia = Dinheiro(Z, "vr_venda_bruta_dia");
    D.GrandeTotal = Dinheiro(Z, "vr_gt");
    D.CancelamentosICMS = Dinheiro(Z, "vr_cancelamentos_icms");
    D.DescontosICMS = Dinheiro(Z, "vr_descontos_icms");
    D.SubstituicaoTributariaICMS = Dinheiro(Z, "vr_subst_trib_icms");
    D.IsentasICMS = Dinheiro(Z, "vr_isentas_icms");
    D.NaoIncidenciaICMS = Dinheiro(Z, "vr_nao_incidencia_icms");
}

// One coupon of the day (the current row of Cupons) with its items (Itens,
// opened again for it), the coupon's discount spread over them; its rated
// groups, exempt and other amounts then join the day's.
void TExecutorExportacao::GerarCupom(TDiaECF& Dia, IConsulta& Cupons, IConsulta& Itens) {
    TCupomEmMontagem cupom{Cupons, Dia.D.Cupons.Novo(), Texto(Cupons, "documento"), false, {}, {}, {}, {}};
    FRegistro = QStringLiteral("cupom ") + cupom.Documento + QStringLiteral(" de ") +
                FormatDateTime(QStringLiteral("dd/mm/yyyy"), Dia.Dia);
    cupom.Cancelado = Texto(Cupons, "astatus").trimmed() == u"C";
    cupom.C.Numero = cupom.Documento;
    cupom.C.ValorISS = Dinheiro(Cupons, "vr_iss");
    if (Texto(Cupons, "auf").trimmed() == u"DF") cupom.C.CodigoCliente = Texto(Cupons, "acodcliente");
    cupom.C.Situacao = Texto(Cupons, "astatus").trimmed() == u"E" ? QStringLiteral("0") : QStringLiteral("2");

    Reabrir(Itens, "nota_id", Inteiro(Cupons, "id"));
    for (Itens.First(); !Itens.Eof(); Itens.Next())
        cupom.Descontos.push_back({Inteiro(Itens, "item_id"), Dinheiro(Itens, "nvalorliquido"),
                                   Texto(Itens, "astatus").trimmed() == u"C", Dinheiro(Itens, "nvalordesc")});
    DistribuirDescontoCupom(Dinheiro(Cupons, "nvalordesc"), cupom.Descontos);
    size_t k = 0;
    for (Itens.First(); !Itens.Eof(); Itens.Next(), ++k) {
        Dia.TemItem = true;
        Dia.CSTUltimo = Texto(Itens, "cst").trimmed();
        GerarItemCupom(Dia, cupom, Itens, cupom.Descontos[k]);
    }
    for (const TGrupoICMS& g : cupom.Grupos)
        if (!Zero(g.Aliquota)) AcumularGrupo(Dia.Grupos, g.Aliquota, 0, g.ValorContabil, g.Base);
    Dia.Isentas.Somar(cupom.Isentas);
    Dia.Outras.Somar(cupom.Outras);
}

bool TExecutorExportacao::CSTComAliquotaPisCofins(const QString& CST, bool Pis) {
    return Em(CST, Pis ? "03,05,50,51,52,53,54,55,56,60,61,62,63,64,65,67,75"
                       : "03,05,50,51,52,53,54,55,56,60,61,62,63,64,65,66,67,75");
}

// One coupon item: its record and, unless it is cancelled, its share of the
// coupon's ICMS summary.
void TExecutorExportacao::GerarItemCupom(TDiaECF& Dia, TCupomEmMontagem& Cupom, IConsulta& I,
                                         const TItemDescontoCupom& Desconto) {
    const QString cst = Texto(I, "cst").trimmed();
    const bool cancelado = Cupom.Cancelado || Desconto.Cancelado;
    const QString trib = Texto(I, "tributacao").trimmed();
    TRegistroPCC& i = Cupom.C.Itens.Novo();
    i.Entrada = Texto(Cupom.Q, "tipo").trimmed() == u"E";
    i.LucroRealOuPresumido = Opcoes.LucroRealOuPresumido;
    i.CodigoProduto = Texto(I, "acodproduto");
    i.Quantidade = Numero(I, "nqtde");
    i.Unidade = Texto(I, "aunidade");
    i.ValorTotal = Dinheiro(I, "nsubtotal");
    i.CFOP = Texto(I, "cfop");
    i.TributacaoICMS = TributacaoParaCodigoCupom(trib);
    if (!cancelado) {
        i.CSTPIS = Texto(I, "cst_pis");
        i.CSTCOFINS = Texto(I, "cst_cofins");
        i.NaturezaReceitaCOFINS = Texto(I, "nat_receita_cofins");
        i.NaturezaReceitaPIS = Texto(I, "nat_receita_pis");
        i.BaseCOFINS = Dinheiro(I, "vr_base_cofins");
        i.BasePIS = Dinheiro(I, "vr_base_pis");
        i.ValorDesconto = Desconto.Desconto;
    } else {
        i.ValorCancelado = i.ValorTotal;
    }
    i.ValorLiquido = i.ValorTotal - i.ValorCancelado - i.ValorDesconto;
    if (i.ValorLiquido.Units() != 0 && FEmpresa.CRT != u"3") {
        i.OrigemMercadoria = OrigemDoCST(cst);
        i.CSTICMS = TributacaoDoCST(cst);
    }
    if (Opcoes.LucroRealOuPresumido && CSTComAliquotaPisCofins(Texto(I, "cst_cofins").trimmed(), false)) {
        i.AliquotaCOFINS = Numero(I, "perc_cofins");
        i.ValorCOFINS = Dinheiro(I, "vr_cofins");
    }
    if (Opcoes.LucroRealOuPresumido && CSTComAliquotaPisCofins(Texto(I, "cst_pis").trimmed(), true)) {
        i.AliquotaPIS = Numero(I, "perc_pis");
        i.ValorPIS = Dinheiro(I, "vr_pis");
    }
    if (FEmpresa.CRT == u"1") i.OrigemMercadoriaSN = OrigemDoCST(cst);
    if (cancelado) return;

    // Its value after the discount in the part its taxation chooses; a base
    // that differs from it is told in the run's messages.
    const Currency l = i.ValorTotal - Desconto.Desconto;
    const QString aviso = QStringLiteral("Cupom ") + Cupom.Documento + QStringLiteral(" de ") +
                          FormatDateTime(QStringLiteral("dd/mm/yyyy"), Dia.Dia) + QStringLiteral(": Item ") +
                          QString::number(Desconto.ItemId) +
                          QString::fromUtf8(" - Valor Liquido não corresponde ao valor da base ");
    if (trib == u"T") {
        i.BaseICMS = Dinheiro(I, "vr_base_icms");
        i.AliquotaICMS = Numero(I, "npercicms");
        AcumularGrupo(Cupom.Grupos, i.AliquotaICMS, 0, l, i.BaseICMS);
        if (std::llabs((i.BaseICMS - l).Units()) > 1) RegistrarAviso(aviso + QStringLiteral("de calc icms"));
    } else if (trib == u"F" || trib == u"N") {
        const Currency outrasBase = Dinheiro(I, "vr_base_outras_icms");
        Cupom.Outras.ValorContabil += l;
        Cupom.Outras.Valor += outrasBase + Dinheiro(I, "vr_base_nao_trib_icms");
        if (outrasBase != l) RegistrarAviso(aviso + QStringLiteral("outras"));
    } else if (trib == u"I") {
        const Currency isentasBase = Dinheiro(I, "vr_base_isentas_icms");
        Cupom.Isentas.ValorContabil += l;
        Cupom.Isentas.Valor += isentasBase;
        if (isentasBase != l) RegistrarAviso(aviso + QStringLiteral("isentas"));
    }
}

// The day's ICMS summary lines: one a rate, the exempt amounts on the first
// (or alone), the other amounts under the substitution CFOP, and a day
// without any of them one empty line.
void TExecutorExportacao::GerarResumosDiaECF(TDiaECF& Dia) {
    TRegistroCFC& d = Dia.D;
    const auto resumo = [&]() -> TRegistroICF& {
        TRegistroICF& r = d.ResumosICMS.Novo();
        r.UF = FEmpresa.UF;
        r.OrigemMercadoria = OrigemDoCST(Dia.CSTUltimo);
        r.CSTICMS = TributacaoDoCST(Dia.CSTUltimo);
        if (FEmpresa.CRT == u"1") r.OrigemMercadoriaSN = OrigemDoCST(Dia.CSTUltimo);
        r.CFOP = QStringLiteral("5102");
        return r;
    };
    bool primeira = true;
    for (const TGrupoICMS& g : Dia.Grupos) {
        TRegistroICF& r = resumo();
        PreencherGrupo(r, g);
        if (primeira) r.ValorIsentasICMS = Dia.Isentas.Valor;
        primeira = false;
    }
    if (d.ResumosICMS.Count() == 0 && Dia.Isentas.Valor.Units() != 0) {
        TRegistroICF& r = resumo();
        r.ValorContabil = Dia.Isentas.ValorContabil;
        r.ValorIsentasICMS = Dia.Isentas.Valor;
    }
    if (Dia.Outras.Valor.Units() != 0) {
        TRegistroICF& r = resumo();
        r.ValorContabil = Dia.Outras.Valor;
        r.CFOP = FEmpresa.SubstitutoTributario ? QStringLiteral("5403") : QStringLiteral("5405");
        r.ValorOutrasICMS = Dia.Outras.Valor;
    }
    if (d.ResumosICMS.Count() == 0) {
        TRegistroICF& r = resumo();
        if (!Dia.TemItem) {
            r.OrigemMercadoria = QString();
            r.CSTICMS = QString();
        }
    }
}

// ---- inventory ----

void TExecutorExportacao::GerarInventario(TRegistroCAB& C) {
    Etapa(QString::fromUtf8("Inventário"));
    const char* const precos[] = {" ii.preco_compra preco", " ii.preco_venda preco", " ii.preco_custo preco"};
    if (Opcoes.TipoPrecoInventario < 0 || Opcoes.TipoPrecoInventario > 2)
        throw uAppCore::EValidationError(QString::fromUtf8("Tipo de preço do inventário inválido."));
    IConsultaPtr q = Consulta(
        QStringLiteral("select ") + ColunaCodigoProduto() + QStringLiteral(", ii.quant qtde, p.aunidade,") +
        QLatin1String(precos[Opcoes.TipoPrecoInventario]) +
        QStringLiteral(" from inventarios i inner join inventarios_items ii on (ii.inventario_id = i.id) inner join "
                       "produtos p on (p.acodproduto = ii.acodproduto) where i.id = :inventario and i.acodempresa = "
                       ":empresa and p.linativo = 'F' and ii.quant > 0 and p.tipoproduto in ") +
        QLatin1String(TiposMercadoria) + QStringLiteral(" order by p.acodproduto"));
    q->ParamByName(QStringLiteral("inventario")).SetAsInteger(Opcoes.InventarioId);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa.Codigo);
    q->Open();
    for (; !q->Eof(); q->Next()) {
        FRegistro = QStringLiteral("produto ") + Texto(*q, "acodproduto");
        TRegistroIIV& i = C.ItensInventario.Novo();
        i.Estabelecimento = Opcoes.CodigoEstabelecimento;
        i.DataInventario = Opcoes.DataBaseInventario;
        i.CodigoProduto = Texto(*q, "acodproduto");
        i.Quantidade = Numero(*q, "qtde");
        i.Unidade = Texto(*q, "aunidade");
        i.ValorUnitario = Dinheiro(*q, "preco");
    }
}

}  // namespace ACFiscal
