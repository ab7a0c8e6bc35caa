#include "uListagemItensNF.h"

#include <DateUtils.h>
#include <IBQuery.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uVarConst.h>

namespace uListagemItensNF_impl {

const std::pair<const char*, const char*> SiglasINF[] = {{"01", "NF1"}, {"02", "NFC"}, {"37", "CF"},
                                                      {"55", "NFE"}, {"59", "CFE"}, {"65", "NFCE"}};

QString SiglaINF(const QString& Modelo, const QString& Outro) {
    for (const auto& [codigo, sigla] : SiglasINF)
        if (Modelo == QLatin1String(codigo)) return QLatin1String(sigla);
    return Outro;
}

}  // namespace uListagemItensNF_impl

using namespace uListagemItensNF_impl;

void TFiltrosItensNF::LerParametros(const QVariant& Parametros) {
    const QVariantList p = Parametros.toList();
    const auto e = [&p](int I) { return I < p.size() ? p[I] : QVariant(); };
    TipoData = e(0).isNull() ? 1 : e(0).toInt();
    Participante = e(1);
    Documento = e(2);
    Modelo = e(3);
    CFOP = e(4);
    Produto = e(5);
}

void PrepararNotasItensNF(TIBQuery& Query, TDirecaoItensNF Direcao, const TFiltrosItensNF& F) {
    const bool saidas = Direcao == TDirecaoItensNF::Saidas;
    const bool linhas = !F.CFOP.isNull() || !F.Produto.isNull();
    QString sql = QStringLiteral(
        "select distinct n.id nota_id, n.dvenda, n.dentsaid, n.acgc, n.anomecliente, n.documento, n.serie, n.modelo,\n"
        "  n.auf, n.valor_contabil\n"
        "from notas n\n");
    if (linhas)
        sql += QStringLiteral(
            "  inner join notas_items ni on (n.id = ni.nota_id)\n"
            "  inner join produtos p on (ni.acodproduto = p.acodproduto and ni.acodempresa = p.acodempresa)\n");
    sql += QStringLiteral(
        "where n.acodempresa = :empresa and n.modelo < '70' and n.astatus in (:st_regular, :st_extemporaneo)\n"
        "  and n.tipo = :tipo\n");
    sql += F.TipoData == 0 ? QStringLiteral("  and n.dvenda between :dt_ini and :dt_fin\n")
                           : QStringLiteral("  and n.dentsaid between :dt_ini and :dt_fin\n");
    if (!F.Participante.isNull())
        sql += saidas ? QStringLiteral("  and n.acodcliente = :participante\n")
                      : QStringLiteral("  and n.acodfornecedor = :participante\n");
    const bool documento = !F.Documento.isNull() && !F.Modelo.isNull();
    if (documento) sql += QStringLiteral("  and n.documento = :documento\n");
    if (!F.Modelo.isNull()) sql += QStringLiteral("  and n.modelo = :modelo\n");
    if (!F.CFOP.isNull()) sql += QStringLiteral("  and ni.cfop = :cfop\n");
    if (!F.Produto.isNull()) sql += QStringLiteral("  and p.acodproduto = :produto\n");
    sql += QStringLiteral("order by n.dentsaid, n.documento");
    Query.Close();
    Query.SQL().SetText(sql);
    Query.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    Query.ParamByName(QStringLiteral("st_regular")).SetAsString(TStatusDocFiscal::Regular());
    Query.ParamByName(QStringLiteral("st_extemporaneo")).SetAsString(TStatusDocFiscal::RegularExtemporaneo());
    Query.ParamByName(QStringLiteral("tipo")).SetAsString(saidas ? QStringLiteral("S") : QStringLiteral("E"));
    Query.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(VarToDateTime(F.DataIni)));
    Query.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(VarToDateTime(F.DataFin)));
    if (!F.Participante.isNull())
        Query.ParamByName(QStringLiteral("participante")).SetAsInteger(F.Participante.toInt());
    if (documento) Query.ParamByName(QStringLiteral("documento")).SetAsString(F.Documento.toString().trimmed());
    if (!F.Modelo.isNull()) Query.ParamByName(QStringLiteral("modelo")).SetAsString(F.Modelo.toString());
    if (!F.CFOP.isNull()) Query.ParamByName(QStringLiteral("cfop")).SetAsString(F.CFOP.toString().trimmed());
    if (!F.Produto.isNull()) Query.ParamByName(QStringLiteral("produto")).SetAsString(F.Produto.toString().trimmed());
}

void PrepararLinhasItensNF(TIBQuery& Query, const TFiltrosItensNF& F) {
    // A line whose product left the register still belongs to its note.
    QString sql = QStringLiteral(
        "select ni.*, p.areferencia, p.adescricao\n"
        "from notas_items ni\n"
        "  left join produtos p on (ni.acodproduto = p.acodproduto and ni.acodempresa = p.acodempresa)\n"
        "where ni.nota_id = :nota_id\n");
    if (!F.CFOP.isNull()) sql += QStringLiteral("  and ni.cfop = :cfop\n");
    if (!F.Produto.isNull()) sql += QStringLiteral("  and ni.acodproduto = :produto\n");
    sql += QStringLiteral("order by ni.item_id");
    Query.Close();
    Query.SQL().SetText(sql);
    if (!F.CFOP.isNull()) Query.ParamByName(QStringLiteral("cfop")).SetAsString(F.CFOP.toString().trimmed());
    if (!F.Produto.isNull()) Query.ParamByName(QStringLiteral("produto")).SetAsString(F.Produto.toString().trimmed());
}

QString SiglaModeloItensNF(const QString& Modelo) { return SiglaINF(Modelo.trimmed(), QStringLiteral("(?)")); }

QString TextoCnpjCpfItensNF(const QString& Numero) {
    const QString n = Numero.trimmed();
    if (n.size() == 14)
        return n.left(2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-' + n.mid(12, 2);
    if (n.size() == 11) return n.left(3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3) + u'-' + n.mid(9, 2);
    return n;
}

QString LinhaFiltrosItensNF(const TFiltrosItensNF& F, const QString& NomeParticipante) {
    const QString modelo = F.Modelo.isNull() ? QString() : F.Modelo.toString().trimmed();
    QString t = QStringLiteral("Modelo: ") + SiglaINF(modelo, QStringLiteral("(Todos)"));
    if (!F.Participante.isNull())
        t += Format(QStringLiteral("; Participante: %.6d-%s"), {F.Participante.toInt(), NomeParticipante});
    if (!F.Modelo.isNull() && !F.Documento.isNull())
        t += QStringLiteral("; Documento: ") +
             Format(modelo == TModelosDocFiscal::NFe() ? QStringLiteral("%.9d") : QStringLiteral("%.6d"),
                    {F.Documento.toLongLong()});
    if (!F.CFOP.isNull()) t += QStringLiteral("; CFOP: ") + F.CFOP.toString().trimmed();
    return t;
}

QString NomeParticipanteItensNF(TDirecaoItensNF Direcao, const QVariant& Codigo) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Direcao == TDirecaoItensNF::Saidas
                            ? QStringLiteral("select anome nome from cliente where acodcliente = :codigo")
                            : QStringLiteral("select arazaosocial nome from fornecedor where acodfornecedor = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo.toInt());
    q->Open();
    return q->Eof() ? QStringLiteral("?") : q->GetFieldValue(QStringLiteral("NOME")).toString().trimmed();
}

bool DescricaoCFOPItensNF(const QString& CFOP, QString& Descricao) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select first 1 adescnatope from operacoes where cfop = replace(:codigo, '.', '') order by acodnatope"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(CFOP.trimmed());
    q->Open();
    Descricao = q->Eof() ? QString() : q->GetFieldValue(QStringLiteral("ADESCNATOPE")).toString().trimmed();
    return !q->Eof();
}
