/*
 * Builds the SPED text file of one company and period, or runs the same steps to check the data
 * without leaving a file. A run stages the period's documents in the tbl_tmp_sped tables within
 * one transaction, then writes the blocks in layout order, mostly from those tables, into FLinhas.
 * The order is part of the result: blocks C and D add to FTotalDebitos and FTotalCreditos before
 * block E settles them, and block 9 counts the lines written before it. Faults sent to Falhar
 * gather in FErros and are judged after the last block, while a missing company or accountant
 * throws at once. The lines reach the disk at the end, and the settlement kept for the next period
 * is committed after them.
 */
#include "uGeradorSPED.h"

#include "uLinhaSPED.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <dmConsulta.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uAppCoreValidadores.h>
#include <uEmpresaAtual.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cmath>

using namespace SPED;

namespace {

// The readers come in two layers: those with long names give the raw value of a column, and the
// one-letter ones below turn that value into the text of a file field. Columns are found by name,
// so a computed column must carry in its select the alias that is asked for here.
QString Texto(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsString(); }
Currency Dinheiro(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsCurrency(); }
double Numero(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsFloat(); }
int Inteiro(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsInteger(); }
TDateTime DataHora(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsDateTime(); }
bool Nulo(IConsulta& q, const char* Campo) { return q.FieldByName(QLatin1String(Campo)).IsNull(); }

// Goes through Currency rather than double, so an amount keeps its exact decimals until it is
// formatted. Two decimal places are the default.
QString V(IConsulta& q, const char* Campo, int Casas = 2) { return Valor(Dinheiro(q, Campo), Casas); }
// The SPED:: prefix is needed: inside this namespace the two-argument Numero above hides the one
// that the using directive brings in. Quantities, rates and factors come through here as double,
// with the number of places each field takes.
QString N(IConsulta& q, const char* Campo, int Casas) { return SPED::Numero(Numero(q, Campo), Casas); }
QString T(IConsulta& q, const char* Nome, int Maximo = 0) { return SPED::Campo(Texto(q, Nome), Maximo); }
QString D(IConsulta& q, const char* Campo) { return Data(DataHora(q, Campo)); }
// A CFOP as the layout takes it, its digits however it was typed ("5.102"):
// cut to four, it would become another operation ("5.10").
QString CFOP(IConsulta& q, const char* Campo) { return SPED::Digitos(Texto(q, Campo)); }

// The records 9900 counts, in the order it lists them.
const char* const RegistrosContados[] = {
    "0000", "0001", "0005", "0100", "0150", "0190", "0200", "0220", "0990", "B001", "B990", "C001", "C100", "C101",
    "C170", "C190", "C300", "C310", "C320", "C321", "C350", "C370", "C390", "C400", "C405", "C420", "C425", "C460",
    "C470", "C490", "C800", "C850", "C860", "C890", "C990", "D001", "D100", "D190", "D990", "E001", "E100", "E110",
    "E116", "E990", "G001", "G990", "H001", "H005", "H010", "H990", "K001", "K990", "1001", "1010", "1600", "1601",
    "1990", "9001"};

// Item type of the layout by the product's kind; none for a kind it lacks.
// The line's own ICMS: only a tax situation that carries it (00, 10, 20, 51,
// 70, 90) has any to debit or credit, as the ICMS register counts it; a tax
// charged before by substitution (60) or an exempt line gives none, whatever
// value the line was typed with.
const char* const IcmsProprio =
    "cast(case when substring(ni.cst from 2 for 2) in ('00','10','20','51','70','90') then coalesce(ni.vr_icms, 0) "
    "else 0 end as numeric(15,2))";

// The kinds mapped to 07, 08, 09 and 99 are the ones GerarRegistro0200 accepts without an NCM. A
// kind with no branch gives null, which is none of those four, so such a product is still held to
// an NCM of eight digits.
const char* const TipoItemSQL =
    "case p.tipoproduto when '1' then '00' when '2' then '09' when '3' then '09' when '4' then '07' "
    "when '5' then '08' when '6' then '99' when '7' then '00' when '8' then '00' when 'S' then '06' "
    "when 'A' then '04' when 'P' then '01' end";

// The order must match the select in PrepararNotas: it supplies id, tipo, e_emitente, cod_part and
// cod_sit by itself, and ValoresNotas goes on from serie to vr_cofins_st. A column added here
// needs its value at the same place there, or each later value lands one column off. The constant
// zeros in ValoresNotas fill vr_abat_nt and the four PIS and COFINS columns.
const char* const ColunasNotas =
    "(id, tipo, e_emitente, cod_part, cod_sit, serie, documento, modelo, chave_acesso, dt_emissao, dt_ent_sai, "
    "vr_contabil, vr_desc, vr_abat_nt, vr_merc, tipo_frete, vr_frete, vr_seguro, vr_outras_desp, vr_base_icms, "
    "vr_icms, vr_base_icms_st, vr_icms_st, vr_ipi, vr_pis, vr_cofins, vr_pis_st, vr_cofins_st)";

// A note's number: a paper note of model 01, 1B or 04 typed in after it was
// written by hand carries the form's number, the one the document shows; an
// electronic note, the number of its key.
const char* const ValoresNotas =
    "n.serie, case when n.modelo in ('01','1B','04') and n.num_nf_manual is not null then n.num_nf_manual "
    "else n.documento end, n.modelo, n.chave_acesso, n.dvenda, n.dentsaid, n.valor_contabil, n.nvalordesc, 0, "
    "(coalesce(n.ntotal, 0) - coalesce(n.ntotdescit, 0)), n.frete, n.valor_frete, n.valor_seguro, "
    "n.outras_despesas, n.base_icms_normal, n.vr_icms_normal, n.base_icms_subst, n.vr_icms_subst, n.valor_ipi, "
    "0, 0, 0, 0 ";

// Consumer notes, told in C300/C350 and never in C100: the Guia Prático
// keeps those groups for model 02, the model 02 notes and the exits written
// by hand on a consumer form that were typed in without a model. A note of a
// model C100 tells (01, 1B, 04, 55, 65) goes there, hand-written or not.
const char* const NotaConsumidor =
    "(n.modelo = '02' or (n.tipo = 'S' and n.num_nf_manual is not null "
    "and coalesce(n.modelo, '') not in ('01','1B','04','55','65')))";
// A consumer note's number: a model 02 note's own, else the form's.
const char* const NumeroConsumidor = "case when n.modelo = '02' then n.documento else n.num_nf_manual end";
// The model 02 notes and the hand-written ones are summarised apart: each
// group is numbered by its own sequence.
const char* const ConsumidorModelo02 = "n.modelo = '02'";
// With ConsumidorModelo02 this splits the notes of NotaConsumidor into two groups that cannot
// overlap, as '02' is excluded here. The coalesce matters: with a null model a bare "not in" would
// be unknown, not true, and a hand-written note saved without a model would drop out of both
// groups.
const char* const ConsumidorManual =
    "coalesce(n.modelo, '') not in ('02','01','1B','04','55','65') and n.tipo = 'S' "
    "and n.num_nf_manual is not null";

// The code is the registry's own one behind a prefix, '1' for a customer and '2' for a supplier or
// carrier, so customer 35 becomes 135 and supplier 35 becomes 235 and the two stay apart. The
// staged notes and transport documents build cod_part the same way, and GerarRegistro0150 reads
// the prefix back to word its messages.
const char* const ColunasParticipantes =
    "(codigo, nome, tipo, cod_pais, endereco, bairro, numero, cod_municipio, ie, cnpj, cpf, inscr_suframa)";

// A supplier or carrier as participant, once however many documents name it.
QString InsertFornecedores(const QString& Juncao) {
    // Juncao has to bring the "where" itself, since the text goes on with "and not exists". That
    // test keeps a supplier to one row when both a transport document and an entry note name it,
    // because the two stagings call this one after the other. A missing country becomes 1058,
    // which GerarRegistro0150 takes for Brazil.
    return QStringLiteral(
               "insert into tbl_tmp_sped_participantes %1 "
               "select distinct '2' || f.acodfornecedor, f.arazaosocial, f.atipo, coalesce(f.cod_pais, '1058'), "
               "f.aendereco, f.abairro, f.nnumero, f.cod_municipio, f.acgf, f.acgc, f.acpf, f.inscr_suframa "
               "from fornecedor f %2 "
               "and not exists (select 1 from tbl_tmp_sped_participantes p where p.codigo = '2' || f.acodfornecedor)")
        .arg(QLatin1String(ColunasParticipantes), Juncao);
}

}  // namespace

namespace {

// The rows of a statement ordered by its first column, read once; a parent's
// rows are found by its key, so a month of notes takes one statement per
// child record rather than one per note.
struct TFilhos {
    // The open query stays here for as long as the ranges are used. ParaCada moves its cursor, so
    // a callback may read from the row it gets but must not move this dataset or start another
    // ParaCada on the same object; nested loops each need a TFilhos of their own.
    IConsultaPtr Q;
    // A key is present only if it has a row, so contains() also answers whether a parent has
    // children; EscreverC100Regular uses it that way.
    QHash<int, QPair<int, int>> Faixas;  // key: first row number, row count

    // The rows must come sorted by Chave. Only the first position and the count are kept, so with
    // scattered rows a range would run into the rows of another parent. Keys 7, 7, 9 give 7 the
    // range (0, 2) and 9 the range (2, 1).
    explicit TFilhos(IConsultaPtr Consulta, const char* Chave) : Q(std::move(Consulta)) {
        Q->Open();
        TDataSet& d = *Q->GetDataSet();
        TField& k = d.FieldByName(QLatin1String(Chave));
        int linha = 0;
        for (d.First(); !d.Eof(); d.Next(), ++linha) {
            // The index operator creates the pair as (0, 0) for a new key, so a count still at
            // zero marks the first row of that key, and its position is stored at that moment
            // only.
            QPair<int, int>& f = Faixas[k.AsInteger()];
            if (f.second == 0)
                f.first = linha;
            ++f.second;
        }
    }
    // Calls Fazer on each row of the key, the dataset positioned on it.
    template <class F>
    void ParaCada(int Chave, F&& Fazer) {
        // A parent without rows is an ordinary case: Fazer is not called and nothing is reported.
        // Callers that need to know keep a flag or a counter of their own, as EscreverC190 does
        // with analiticos.
        const auto it = Faixas.constFind(Chave);
        if (it == Faixas.constEnd())
            return;
        TDataSet& d = *Q->GetDataSet();
        // Record numbers of a dataset start at one and the stored positions at zero, hence the +
        // 1: for the range (2, 1) the cursor goes to record 3. The jump may go backwards, as the
        // parents need not come in the order of the keys.
        d.SetRecNo(it->first + 1);
        for (int i = 0; i < it->second; ++i, d.Next())
            Fazer(*Q);
    }
};

// The totals C100 and its C190 lines share (VL_BC_ICMS, VL_ICMS,
// VL_BC_ICMS_ST, VL_ICMS_ST, VL_IPI), to the cent.
struct TTotaisAnaliticos {
    // Nomes, Valores and the column lists in Somar and DaNota all share one order, and the index
    // is what joins them. The normal ICMS base and tax must stay in the first two places, because
    // an NFC-e is compared on the first two alone.
    static constexpr int Quantos = 5;
    static constexpr const char* Nomes[Quantos] = {"Base de cálculo do ICMS", "ICMS", "Base de cálculo do ICMS ST",
                                                   "ICMS ST", "IPI"};
    Currency Valores[Quantos];
    // Each amount is rounded before it is added, so the sum is that of the figures the C190 lines
    // show. Two groups of 10,004 add up to 20,00 here, while rounding their sum of 20,008 would
    // give 20,01 and set C100 apart from its own C190 lines.
    void Somar(IConsulta& Grupo) {
        const char* campos[Quantos] = {"vr_base_icms", "vr_icms", "vr_base_icms_st", "vr_icms_st", "vr_ipi"};
        for (int i = 0; i < Quantos; ++i)
            Valores[i] += Centavos(Dinheiro(Grupo, campos[i]));
    }
    // What the staged note itself says.
    static TTotaisAnaliticos DaNota(IConsulta& Nota) {
        // The staged note and the grouped query give these five columns the same names, so both
        // sides are read in the same order and can be compared index by index.
        TTotaisAnaliticos t;
        const char* campos[Quantos] = {"vr_base_icms", "vr_icms", "vr_base_icms_st", "vr_icms_st", "vr_ipi"};
        for (int i = 0; i < Quantos; ++i)
            t.Valores[i] = Centavos(Dinheiro(Nota, campos[i]));
        return t;
    }
};

QString SomenteZeros(QString Texto) {
    // "12,000000" → "12", "1,500000" → "1,5": the factor as short as it is exact.
    if (Texto.contains(u',')) {
        // Zeros go only behind a comma: "120" has none and comes back whole, while "120,000000"
        // loses its zeros as far as the comma, and then the comma itself. Without the test above,
        // 120 would turn into 12.
        while (Texto.endsWith(u'0'))
            Texto.chop(1);
        if (Texto.endsWith(u','))
            Texto.chop(1);
    }
    return Texto;
}

}  // namespace

// ---------------------------------------------------------------- base classes

void TGeradorArquivos::Notificar(const QString& Mensagem) {
    if (OnMensagem)
        OnMensagem(Mensagem);
}

// Escrever passes the number of lines of the current block, so the figure starts again at 1
// whenever a block of another letter begins; it is not the number of lines of the file.
void TGeradorArquivos::NotificarProgresso(int Contador) {
    if (OnProgresso)
        OnProgresso(Contador);
}

// Unwraps the two ends of the period and leaves the rest to the overload below, which is where the
// state of an earlier run is cleared.
void TGeradorArquivoVendasNoPeriodoSPED::Gerar(const IPeriodo& Periodo, const IBundle& Parametros,
                                                QString& NomeArquivo) {
    const TDateTime inicio = Periodo.GetDataInicial().value<TDateTime>();
    const TDateTime fim = Periodo.GetDataFinal().value<TDateTime>();
    Gerar(inicio, fim, Parametros, NomeArquivo);
}

// Starts from a new bundle, so an option of an earlier run on the same object does not linger, and
// drops the earlier lines and pending items. The period is widened to whole days: the queries use
// "between", and with the last day at midnight a sale made that afternoon would be left out.
void TGeradorArquivoVendasNoPeriodoSPED::Gerar(TDateTime Inicio, TDateTime Fim, const IBundle& Parametros,
                                                QString& NomeArquivo) {
    FParametros = std::make_shared<TBundle>();
    FParametros->Merge(Parametros);
    FLinhas.clear();
    FPendencias.clear();
    GerarArquivo(StartOfTheDay(Inicio), EndOfTheDay(Fim), NomeArquivo);
}

// Runs the whole generation with FSomenteVerificar on, which makes GerarArquivo roll back and
// return before it judges FErros or calls Salvar. The findings come back as a list and no file is
// made. An exception from missing base data, such as no accountant, still reaches the caller.
QList<SPED::TPendencia> TGeradorArquivoVendasNoPeriodoSPED::Verificar(TDateTime Inicio, TDateTime Fim,
                                                                     const IBundle& Parametros) {
    FSomenteVerificar = true;
    QString nome;
    try {
        Gerar(Inicio, Fim, Parametros, nome);
    } catch (...) {
        // The flag must be cleared on the way out through an exception as well: left on, the next
        // Gerar on this object would end without an error and without a file.
        FSomenteVerificar = false;
        throw;
    }
    FSomenteVerificar = false;
    return FPendencias;
}

// Checks the length, the digits and the modulo 11 check digit of an access key. The first 43
// digits are weighted from right to left by 2 to 9, over and over; a remainder of 0 or 1 gives the
// digit 0, any other gives 11 less the remainder. A weighted sum of 500 leaves 5, so the key must
// end in 6.
bool SPED::ChaveAcessoValida(const QString& Chave) {
    if (Chave.size() != 44)
        return false;
    int soma = 0, peso = 2;
    for (int i = 42; i >= 0; --i) {
        const QChar c = Chave.at(i);
        // Compared with the plain characters 0 to 9, as QChar::isDigit would also accept the
        // digits of other scripts. The last position needs no such test, since it has to equal the
        // computed digit.
        if (c < u'0' || c > u'9')
            return false;
        soma += (c.unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    const int dv = resto < 2 ? 0 : 11 - resto;
    return Chave.at(43) == QChar(u'0' + dv);
}

// The number picks the generator class, not the version written to the file: record 0000 takes its
// version from the start date of the period. Any number other than 203 throws.
std::unique_ptr<TGeradorArquivoVendasNoPeriodoSPED> TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(
    int Layout) {
    if (Layout != 203)
        throw EArgumentoInvalido(Format(QString::fromUtf8("Erro: O LayOut informado (%d) não está implementado"),
                                        {Layout}));
    return std::make_unique<TGeradorArquivoSPED_0203>();
}

// There is one log per folder, under a fixed name, so each call replaces the log of the run
// before. It goes through the same Conteudo as the fiscal file and so has the same character set
// and line ends.
void SPED::SalvarLog(const QString& Pasta, const QStringList& Mensagens) {
    const QString nome = QDir(Pasta).filePath(QStringLiteral("sped.qdlog"));
    QFile::remove(nome);
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly))
        throw EInOutError(Format(QString::fromUtf8("Não foi possível gravar o arquivo %s: %s"),
                                 {nome, f.errorString()}));
    f.write(TGeradorArquivoSPED_0203::Conteudo(Mensagens));
}

namespace {
// A statement of the shared connection bound to the current company, opened.
IConsultaPtr DaEmpresa(const QString& Sql) {
    // Takes a query of the shared connection, where Abrir takes one of the run's session, so the
    // functions below can be called when no generation is under way. Sql has to contain :empresa,
    // which is bound without looking for it, and the result comes back already open.
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    q->Open();
    return q;
}
}  // namespace

QList<SPED::TInventarioSPED> SPED::Inventarios() {
    // Newest date first; the id settles the order between inventories of the same date, so the
    // list does not change from one call to the next.
    IConsultaPtr q = DaEmpresa(QStringLiteral(
        "select id, data, descricao from inventarios where acodempresa = :empresa order by data desc, id desc"));
    QList<TInventarioSPED> r;
    for (q->First(); !q->Eof(); q->Next())
        r.append({Inteiro(*q, "id"), DataHora(*q, "data"), Texto(*q, "descricao")});
    return r;
}

// Offers both values outside a run. The run does not rely on them: LerEmpresa reads the two
// columns again, and a sped.perfil parameter takes precedence over the stored profile there.
SPED::TPerfilSPED SPED::PerfilEmpresa() {
    IConsultaPtr q =
        DaEmpresa(QStringLiteral("select perfil_sped, cod_receita_sped from cademp where acodemp = :empresa"));
    return {Texto(*q, "perfil_sped").trimmed(), Texto(*q, "cod_receita_sped").trimmed()};
}

// ---------------------------------------------------------------- the run

QString TGeradorArquivoSPED_0203::NomeLivre(const QString& Pasta, TDateTime Momento) {
    // Tries one second after another, starting at Momento, until a name is free. The step is made
    // on the date value, so it carries over: with the name for 23:59:59 taken, the next try is
    // midnight of the following day. A free name is only free at the time of the test, which is
    // why Salvar opens the file with NewOnly.
    const QDir dir(Pasta);
    for (TDateTime m = Momento;; m += 1.0 / 86400) {
        // In this format "nn" stands for the minutes; "mm" would repeat the month.
        const QString nome =
            dir.filePath(QStringLiteral("sped-") + FormatDateTime(QStringLiteral("yyyymmddhhnnss"), m) +
                         QStringLiteral(".txt"));
        if (!QFileInfo::exists(nome))
            return nome;
    }
}

// Gives the exact bytes to be stored: ISO 8859-1, with CR and LF after every line, the last one
// included. Salvar compares the size of this result with what was written, so the file is opened
// without text mode and no line end is translated again.
QByteArray TGeradorArquivoSPED_0203::Conteudo(const QStringList& Linhas) {
    QByteArray b;
    for (const QString& l : Linhas) {
        // Characters outside ISO 8859-1 have no place in the file; "?" keeps the field's length.
        QString t = l;
        // Works on a copy, so FLinhas keeps the original text. A character beyond the basic plane
        // takes two QChars and becomes two question marks, while an accented letter such as "ã"
        // lies below 0xFF and stays as it is.
        for (QChar& c : t)
            if (c.unicode() > 0xFF)
                c = QLatin1Char('?');
        b += t.toLatin1();
        b += "\r\n";
    }
    return b;
}

// Carries one run from its reset to the saved file. Everything from StartTransaction on is inside
// the try, so each exit ends the transaction: with a commit once the file is written, else with a
// rollback.
void TGeradorArquivoSPED_0203::GerarArquivo(TDateTime Inicio, TDateTime Fim, QString& NomeArquivo) {
    FInicio = Inicio;
    FFim = Fim;
    // The layout is chosen by the first day of the period: Vigente and VersaoLeiaute are asked
    // with this date all through the run, so a period that crossed a change of layout would keep
    // the one it started with.
    FDataInicio = ToQDate(Inicio);
    // The counters, totals and errors belong to one run and are reset here; the lines and the
    // pending items were already cleared by Gerar. Without this, a second run on the same object
    // would add to the first one's tax.
    ZerarContadores();
    FErros.clear();
    // With no folder given, the file goes to the folder of the program itself.
    QString pasta = FParametros->GetString(QStringLiteral("sped.arquivo.pasta"));
    if (pasta.isEmpty())
        pasta = QCoreApplication::applicationDirPath();

    // In Firebird "concurrency" is a snapshot: every query of the run sees the data as they were
    // when the transaction began, so sales saved meanwhile cannot make the C190 lines disagree
    // with their C100. With "nowait", a lock held by someone else raises an error at once instead
    // of holding up the run.
    FSessao = Connection->NovaSessao(QStringLiteral("concurrency\nnowait"));
    FSessao->StartTransaction();
    try {
        // These two come before any block. LerEmpresa sets the company code that Abrir binds and
        // the profile that decides the records of block C, and PrepararDados fills the tables from
        // which blocks 0, C, D and H are read.
        LerEmpresa();
        PrepararDados();
        GerarBloco0();
        GerarBlocoSemDados(u'B', QStringLiteral(" - Abertura do bloco B"));
        GerarBlocoC();
        GerarBlocoD();
        GerarBlocoE();
        GerarBlocoSemDados(u'G', QStringLiteral(": Abertura do bloco G"));
        GerarBlocoH();
        GerarBlocoSemDados(u'K', QStringLiteral(": Abertura do bloco K"));
        GerarBloco1();
        // Goes after every other block, because it reports how many lines of each record they
        // wrote. A block generated later would be missing from its counts.
        GerarBloco9();
        // The two checks come last since VerificarUnidades reads the finished lines back. Neither
        // writes a line, so the counts of block 9 still hold.
        VerificarUnidades();
        VerificarDocumentosFora();
        if (FSomenteVerificar) {
            // A check leaves nothing behind: the rollback also undoes the settlement that
            // GerarBlocoE stored along the way.
            FSessao->Rollback();
            FSessao.reset();
            return;
        }
        // A file the tax office would refuse is no success: the run ends as
        // failed, naming every fault the log holds, and no file is written.
        if (!FErros.isEmpty())
            throw uAppCore::EValidationError(
                QString::fromUtf8("O arquivo SPED não foi gerado: %1 erro(s) encontrado(s).\n%2")
                    .arg(FErros.size())
                    .arg(FErros.join(u'\n')));
        // The settlement kept for the next period is committed only with a
        // file written whole; nothing else of the run stays in the database.
        Salvar(pasta, NomeArquivo);
        // The file is on disk by now, and a failed commit takes it away again. Otherwise there
        // would be a file whose credit balance the database does not know, and CredorAnterior
        // would not find it for the next period. The exception then goes on to the outer handler.
        try {
            FSessao->Commit();
        } catch (...) {
            QFile::remove(NomeArquivo);
            throw;
        }
    } catch (...) {
        // Serves every failure, from the first query to a failed commit. The session is released
        // before the exception leaves, so a later run opens a new one.
        FSessao->Rollback();
        FSessao.reset();
        throw;
    }
    FSessao.reset();
}

void TGeradorArquivoSPED_0203::Salvar(const QString& Pasta, QString& NomeArquivo) {
    // The name is built from the moment of saving, not from the period, so two files of the same
    // month can stand side by side in the folder. NomeArquivo is handed back to the caller with
    // the name in fact used.
    NomeArquivo = NomeLivre(Pasta, Now());
    QFile f(NomeArquivo);
    // NewOnly: a name another run took meanwhile is never overwritten.
    while (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Tells the two reasons for a failed open apart. If the file exists, another run took the
        // name and the loop looks for the next one; if it does not, the folder is missing or
        // cannot be written to, and trying again would never end.
        if (!QFileInfo::exists(NomeArquivo))
            throw EInOutError(Format(QString::fromUtf8("Não foi possível gravar o arquivo %s: %s"),
                                     {NomeArquivo, f.errorString()}));
        NomeArquivo = NomeLivre(Pasta, Now());
        f.setFileName(NomeArquivo);
    }
    const QByteArray conteudo = Conteudo(FLinhas);
    // Both tests are needed: a write may be accepted into the buffer and fail only when it is
    // flushed, for example on a full disk. The cut file is removed, so a file found in the folder
    // is a whole one.
    if (f.write(conteudo) != conteudo.size() || !f.flush()) {
        // Read first, because closing and removing the file can replace the error text.
        const QString erro = f.errorString();
        f.close();
        f.remove();
        throw EInOutError(Format(QString::fromUtf8("Não foi possível gravar o arquivo %s: %s"), {NomeArquivo, erro}));
    }
}

// Compares the finished lines instead of the staged tables, so it sees the very text the file
// carries, after fields were cut to length. The first pass gathers the units of 0190, the second
// holds each 0200 and C170 line against them.
void TGeradorArquivoSPED_0203::VerificarUnidades() {
    // The validator refuses a unit that 0190 does not declare, in 0200 or C170.
    QSet<QString> declaradas;
    // A line begins with the separator, so section 0 is empty, section 1 is the record name and
    // section 2 its first field: "|0190|KG|QUILO|" gives KG.
    for (const QString& l : std::as_const(FLinhas))
        if (l.startsWith(QLatin1String("|0190|")))
            declaradas.insert(l.section(u'|', 2, 2));
    QString nota;
    QDate data;
    for (const QString& l : std::as_const(FLinhas)) {
        // A C170 line does not name its note, so the last C100 passed is remembered for the
        // message. This rests on items being written right after their note. A cancelled note has
        // no date in its C100, which does no harm, as no C170 follows it.
        if (l.startsWith(QLatin1String("|C100|"))) {
            nota = QString::fromUtf8("Nota %1 (modelo %2, série %3)")
                       .arg(l.section(u'|', 8, 8), l.section(u'|', 5, 5), l.section(u'|', 7, 7));
            data = QDate::fromString(l.section(u'|', 10, 10), QStringLiteral("ddMMyyyy"));
            continue;
        }
        const bool produto = l.startsWith(QLatin1String("|0200|"));
        if (!produto && !l.startsWith(QLatin1String("|C170|")))
            continue;
        // UNID_INV of 0200 and UNID of C170 are both the sixth field.
        const QString unidade = l.section(u'|', 6, 6);
        // An empty unit is reported even if an empty one had been declared, and it gets a message
        // of its own, since "not in 0190" would send the user to the wrong place.
        if (!unidade.isEmpty() && declaradas.contains(unidade))
            continue;
        const QString falta = unidade.isEmpty()
                                  ? QString::fromUtf8("unidade de medida não informada.")
                                  : QString::fromUtf8("unidade \"%1\" não consta do registro 0190.").arg(unidade);
        if (produto)
            Pendencia(QString::fromUtf8("Produto %1").arg(l.section(u'|', 2, 2)), {}, QStringLiteral("0200"),
                      QString::fromUtf8("Produto %1: %2").arg(l.section(u'|', 2, 2), falta));
        else
            Pendencia(nota, data, QStringLiteral("C170"),
                      QString::fromUtf8("Item %1, produto %2: %3").arg(l.section(u'|', 2, 2), l.section(u'|', 3, 3), falta));
    }
}

// Names what the period holds but the file leaves out or cannot tell fully: documents behind an
// option that is off, late ones that a daily summary hides, coupons without a reduction or a sale
// CFOP, entries without an entry date, and consumer documents typed in as entries. It writes no
// line of the file.
void TGeradorArquivoSPED_0203::VerificarDocumentosFora() {
    const QString operacao = FParametros->GetString(QStringLiteral("sped.tipo_operacao"));
    const bool saidas = operacao == u"A" || operacao == u"S";
    const bool entradas = operacao == u"A" || operacao == u"E";
    const QString vendas = TCFOP::CFOPsVendaTexto();
    // How many documents of a kind the period holds, by the same condition
    // the staging of that kind takes them with.
    const auto contar = [this](const QString& Sql) {
        // A count gives one row even when nothing matches, so the value is read without testing
        // for an empty result.
        IConsultaPtr q = Abrir(QStringLiteral("select count(*) n ") + Sql);
        q->Open();
        return Inteiro(*q, "n");
    };
    const QString notasSaida = QStringLiteral(
        "from notas n where n.acodempresa = :empresa and n.tipo = 'S' and n.dvenda between :dt_ini and :dt_fin "
        "and n.modelo in ('01','1B','04','55','65') and n.astatus in ('E','T','C','M','D','X')");
    // The staging takes entries of every status, and GerarNotaC100 later drops the cancelled and
    // denied ones of third parties. The condition here does both steps at once, so an entry is
    // counted when it is in force, or when the company issued it and its series is outside 890 to
    // 899.
    const QString notasEntrada = QStringLiteral(
        "from notas n where n.acodempresa = :empresa and n.tipo = 'E' and n.dentsaid between :dt_ini and :dt_fin "
        "and n.modelo in ('01','1B','55') and (n.astatus in ('E','T') or n.emitida = 'T' "
        "and coalesce(n.serie, '') not between '890' and '899')");
    // Coupons belong to the day of their Z reduction, not to their own: one sold after midnight
    // but before the reduction counts on the day the reduction closes. The inner join leaves out
    // coupons without a reduction; those are looked for further down.
    const QString cupons = QStringLiteral(
        "from notas n inner join ecf_rz z on (n.rz_id = z.id) where n.acodempresa = :empresa "
        "and z.dt_mov between :dt_ini and :dt_fin and n.cfop in (%1) and n.modelo in ('02', '37')")
                               .arg(vendas);
    const QString cfe = QStringLiteral(
        "from notas n where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin "
        "and n.modelo = '59' and n.astatus in ('E','T','C','M')");
    // The coalesce keeps a document without a situation in the count, as the staging keeps it too;
    // a bare "not in" would be unknown for null and lose it.
    const QString cte = QStringLiteral(
        "from conhecimento_transp c where c.acodempresa = :empresa "
        "and c.dt_prest_servico between :dt_ini and :dt_fin and coalesce(c.situacao, '') not in ('02','03','04')");
    // A kind with no documents stays silent, so an option that is off is mentioned only when it
    // leaves something out.
    const auto fora = [&](const QString& Tipo, const QString& Registro, const QString& Sql, const QString& Motivo) {
        const int n = contar(Sql);
        if (n > 0)
            Pendencia(Tipo, {}, Registro,
                      QString::fromUtf8("%1 %2 do período fica(m) fora do arquivo: %3.").arg(QString::number(n), Tipo, Motivo));
    };
    const auto caixa = [](const char* Rotulo) {
        return QString::fromUtf8("\"%1\" não está marcado").arg(QString::fromUtf8(Rotulo));
    };
    // With the box off, both exits and entries are named with that reason. With it on, the type of
    // operation may still leave one side out, and the message then gives that as the reason, so a
    // note is not reported twice.
    if (!Ligado("sped.documentos.notas")) {
        fora(QString::fromUtf8("nota(s) fiscal(is) de saída"), QStringLiteral("C100"), notasSaida,
             caixa("Exportar NFe (55) e NFCe (65)"));
        fora(QString::fromUtf8("nota(s) fiscal(is) de entrada"), QStringLiteral("C100"), notasEntrada,
             caixa("Exportar NFe (55) e NFCe (65)"));
    } else {
        if (!saidas)
            fora(QString::fromUtf8("nota(s) fiscal(is) de saída"), QStringLiteral("C100"), notasSaida,
                 QString::fromUtf8("o tipo de operação escolhido é \"Entrada\""));
        if (!entradas)
            fora(QString::fromUtf8("nota(s) fiscal(is) de entrada"), QStringLiteral("C100"), notasEntrada,
                 QString::fromUtf8("o tipo de operação escolhido é \"Saída\""));
    }
    if (!Ligado("sped.documentos.cupons"))
        fora(QString::fromUtf8("cupom(ns) fiscal(is) ECF"), QStringLiteral("C400"), cupons,
             caixa("Exportar Cupons Fiscais ECF (02, 2D e 60)"));
    if (!Ligado("sped.documentos.cfe"))
        fora(QString::fromUtf8("CF-e"), QStringLiteral("C800"), cfe, caixa("Exportar Cupons Fiscais Eletrônicos (59)"));
    if (!Ligado("sped.documentos.cte"))
        fora(QString::fromUtf8("conhecimento(s) de transporte"), QStringLiteral("D100"), cte,
             caixa("Exportar Conhecimento de Transporte"));

    // A coupon or a consumer note booked after its period is told under its
    // day's summary (the Z reduction's C490, C300/C320, C350/C390), whose
    // tax E110 totals by the summary's day: the Guia Prático leaves out of
    // VL_TOT_DEBITOS only the documents of COD_SIT 01 or 07, and no summary
    // carries one. So its tax is settled in this period, and the check says
    // so, lest it be paid apart as well.
    const auto tardio = [this](const QString& Documento, QDate Dia, const QString& Registro, const char* Motivo) {
        Pendencia(Documento, Dia, Registro,
                  QString::fromUtf8("%1: escrituração fora do período, mas %2; seu ICMS entra nos débitos deste "
                                    "período.")
                      .arg(Documento, QString::fromUtf8(Motivo)));
    };
    if (Ligado("sped.documentos.cupons")) {
        // Reuses the condition of the count and adds status T, so the late coupons named are among
        // those that would be staged.
        IConsultaPtr t = Abrir(QStringLiteral("select n.documento, z.dt_mov ") + cupons +
                               QStringLiteral(" and n.astatus = 'T' order by n.documento"));
        t->Open();
        for (t->First(); !t->Eof(); t->Next())
            tardio(QString::fromUtf8("Cupom %1 (ECF)").arg(Texto(*t, "documento")), ToQDate(DataHora(*t, "dt_mov")),
                   QStringLiteral("C490"),
                   "a redução Z (C405/C490) totaliza o dia inteiro, sem distinguir documento extemporâneo");
    }
    {
        // Depends on no option, because GerarBlocoC writes the consumer notes whatever the boxes
        // say. "order by 1" sorts by the number, which is a computed column.
        IConsultaPtr t = Abrir(QStringLiteral("select %1 numero, n.dvenda from notas n where n.acodempresa = :empresa "
                                              "and n.dvenda between :dt_ini and :dt_fin and %2 and n.astatus = 'T' "
                                              "order by 1")
                                   .arg(QLatin1String(NumeroConsumidor), QLatin1String(NotaConsumidor)));
        t->Open();
        // The profile decides the record: GerarBlocoC writes C350 with C390 for profile A, and
        // C300 with C320 for any other, so the message names the one the user will find in the
        // file.
        const bool perfilA = FEmpresa.Perfil == u"A";
        for (t->First(); !t->Eof(); t->Next())
            tardio(QString::fromUtf8("Nota %1 (venda a consumidor)").arg(Texto(*t, "numero")),
                   ToQDate(DataHora(*t, "dvenda")), perfilA ? QStringLiteral("C390") : QStringLiteral("C320"),
                   perfilA ? "o registro C350 não tem situação do documento para dizê-lo extemporâneo"
                           : "o resumo diário (C300/C320) não distingue documento extemporâneo");
    }
    // A fiscal printer's coupon is told under its day's Z reduction and only
    // as a sale: one without the reduction, or without a sale CFOP, has no
    // place in C400 and must be mended first.
    IConsultaPtr c = Abrir(QStringLiteral(
                               "select n.documento, n.modelo, n.dvenda, n.cfop, n.rz_id from notas n "
                               "where n.acodempresa = :empresa and n.tipo = 'S' and n.modelo = '37' "
                               "and n.dvenda between :dt_ini and :dt_fin and n.astatus in ('E','T','C','M') "
                               "and (n.rz_id is null or coalesce(n.cfop, '') not in (%1)) order by n.documento")
                               .arg(vendas));
    c->Open();
    for (c->First(); !c->Eof(); c->Next()) {
        // One coupon may lack several things, and they are joined into a single message, such as
        // "sem redução Z e sem CFOP", instead of giving one entry for each.
        QStringList falta;
        if (Nulo(*c, "rz_id"))
            falta << QString::fromUtf8("sem redução Z");
        // A coupon listed for its missing reduction alone has a sale CFOP and passes both tests
        // below without adding anything to the list.
        const QString cfop = Texto(*c, "cfop").trimmed();
        if (cfop.isEmpty())
            falta << QString::fromUtf8("sem CFOP");
        else if (!TCFOP::EhVenda(cfop))
            falta << QString::fromUtf8("com o CFOP %1, que não é de venda").arg(cfop);
        const QString cupom = QString::fromUtf8("Cupom %1 (ECF)").arg(Texto(*c, "documento"));
        Pendencia(cupom, ToQDate(DataHora(*c, "dvenda")), QStringLiteral("C460"),
                  QString::fromUtf8("%1 %2.").arg(cupom, falta.join(QStringLiteral(" e "))));
    }
    // An entry is booked by the day it came in: a note without that day is
    // in no period's file nor register.
    IConsultaPtr e = Abrir(QStringLiteral(
        "select n.documento, n.modelo, n.serie, n.dvenda from notas n where n.acodempresa = :empresa "
        "and n.tipo = 'E' and n.dentsaid is null and n.dvenda between :dt_ini and :dt_fin "
        "and n.modelo in ('01','1B','04','55') and n.astatus in ('E','T','C','M','D') order by n.documento"));
    // A null entry date never satisfies "between", so no staging query finds such a note in any
    // period. The issue date stands in to decide which period's check should name it.
    e->Open();
    for (e->First(); !e->Eof(); e->Next())
        Pendencia(QString::fromUtf8("Nota %1 (modelo %2, série %3)")
                      .arg(Texto(*e, "documento"), Texto(*e, "modelo"), Texto(*e, "serie").trimmed()),
                  ToQDate(DataHora(*e, "dvenda")), QStringLiteral("C100"),
                  QString::fromUtf8("Nota de entrada %1 sem data de entrada.").arg(Texto(*e, "documento")));
    // A consumer's document (NFC-e, CF-e, coupon, model 02) is only ever an
    // exit: one typed in as an entry has no record of the entries to go in.
    IConsultaPtr k = Abrir(QStringLiteral(
        "select n.documento, n.modelo, n.serie, coalesce(n.dentsaid, n.dvenda) dia from notas n "
        "where n.acodempresa = :empresa and n.tipo = 'E' and n.modelo in ('02','37','59','65') "
        "and coalesce(n.dentsaid, n.dvenda) between :dt_ini and :dt_fin and n.astatus in ('E','T') "
        "order by n.documento"));
    // The day falls back to the issue date when there is no entry date, so a consumer document
    // typed in as an entry is named even if both things are wrong with it.
    k->Open();
    for (k->First(); !k->Eof(); k->Next())
        Pendencia(QString::fromUtf8("Nota %1 (modelo %2, série %3)")
                      .arg(Texto(*k, "documento"), Texto(*k, "modelo"), Texto(*k, "serie").trimmed()),
                  ToQDate(DataHora(*k, "dia")), QStringLiteral("C100"),
                  QString::fromUtf8("Nota de entrada %1 do modelo %2, que é de venda a consumidor: não cabe nas "
                                    "entradas.")
                      .arg(Texto(*k, "documento"), Texto(*k, "modelo")));
}

void TGeradorArquivoSPED_0203::GerarBlocoSemDados(QChar Bloco, const QString& Abertura) {
    // Blocks the system has no data for: opened with IND_MOV 1 and closed,
    // in the periods whose layout has them.
    const QString abre = Bloco + QStringLiteral("001"), fecha = Bloco + QStringLiteral("990");
    // In a period whose layout lacks the block, neither line is written. Otherwise there are two,
    // the opening with "1" and the closing with a count of 2, and the opening record alone is
    // asked about.
    if (!Vigente(abre, FDataInicio))
        return;
    Notificar(QStringLiteral("Gerando o registro ") + abre + Abertura);
    Escrever(abre, {QStringLiteral("1")});
    Notificar(QStringLiteral("Gerando o registro %1 - Encerramento do bloco %2").arg(fecha, QString(Bloco)));
    Encerrar(fecha);
}

// The run goes on after a fault, so one pass finds the others too. A single entry in FErros is
// enough for GerarArquivo to end the run as failed and list them all.
void TGeradorArquivoSPED_0203::Falhar(const QString& Erro) {
    FErros << Erro;
    Notificar(Erro);
}

// The tax totals are reset with the counters, as both are filled while lines are being written.
void TGeradorArquivoSPED_0203::ZerarContadores() {
    FContadores.clear();
    FContadoresBloco.clear();
    FTotalCreditos = {};
    FTotalDebitos = {};
    FVendasCartao = false;
}

// Every line of the file passes through here, which keeps FLinhas, the count per record and the
// count per block in step. A line added to FLinhas directly would be missing from block 9 and from
// the closing record of its block.
void TGeradorArquivoSPED_0203::Escrever(const QString& Registro, const QStringList& Campos) {
    FLinhas << Linha(Registro, Campos);
    ++FContadores[Registro];
    // The block is the first character of the record name: C100 counts in block C, 0200 in block 0
    // and 1010 in block 1.
    const QChar bloco = Registro.at(0);
    NotificarProgresso(++FContadoresBloco[bloco]);
}

// The closing record counts itself, hence the + 1: after eleven lines of block C, C990 says 12. It
// must be the last record of its block.
void TGeradorArquivoSPED_0203::Encerrar(const QString& Registro) {
    const QChar bloco = Registro.at(0);
    Escrever(Registro, {QString::number(ContadorBloco(bloco) + 1)});
}

// An option the caller did not set counts as off.
bool TGeradorArquivoSPED_0203::Ligado(const char* Chave) const {
    return FParametros->GetBooleanDef(QLatin1String(Chave), false);
}

// Despite its name it does not open the query: it sets the text, binds the company and the dates,
// and leaves Open or Execute to the caller, who may have more parameters to fill. With Periodo
// false the dates are the caller's own affair.
IConsultaPtr TGeradorArquivoSPED_0203::Abrir(const QString& Sql, bool Periodo) {
    IConsultaPtr q = FSessao->NovaConsulta();
    q->GetSQL().SetText(Sql);
    // Bound only when the text has the parameter, so statements over the staged tables pass
    // through here unchanged. FEmpresa.Codigo must be filled by then, which LerEmpresa does before
    // its first query.
    if (Sql.contains(QLatin1String(":empresa")))
        q->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa.Codigo);
    // Only :dt_ini is looked for: a statement that uses the period has to name both ends of it.
    if (Periodo && Sql.contains(QLatin1String(":dt_ini"))) {
        q->ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(FInicio);
        q->ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(FFim);
    }
    return q;
}

// The company and the period are already bound by Abrir; Parametros holds just what the statement
// needs besides them, such as the inventory id.
void TGeradorArquivoSPED_0203::Executar(const QString& Sql, const QHash<QString, QVariant>& Parametros) {
    IConsultaPtr q = Abrir(Sql);
    for (auto it = Parametros.begin(); it != Parametros.end(); ++it)
        q->ParamByName(it.key()).SetValue(it.value());
    q->Execute();
}

// CFOP 1102 adds to the credits and 5102 to the debits. An empty CFOP falls on the debit side as
// well, and EscreverC190 reports it on its own. Each amount is rounded before it is added, so E110
// equals the sum of the lines shown.
void TGeradorArquivoSPED_0203::SomarICMS(const QString& CFOP, Currency Valor) {
    // Entries (CFOP 1, 2, 3) give credit; every other operation debit.
    if (!CFOP.isEmpty() && CFOP.at(0) < QLatin1Char('4'))
        FTotalCreditos += Centavos(Valor);
    else
        FTotalDebitos += Centavos(Valor);
}

// Debits 1000, credits 600 and an earlier credit of 100 leave 300, which is both the balance and
// the tax to pay. Debits 1000, credits 1200 and an earlier 50 give -250: 250 is carried to the
// next period and the other two stay at zero.
TApuracaoICMS TApuracaoICMS::Calcular(Currency Debitos, Currency Creditos, Currency CredorAnterior) {
    TApuracaoICMS a;
    const Currency saldo = Debitos - Creditos - CredorAnterior;
    // Only a balance below -0,0001 is a credit to carry.
    if (saldo.Units() < -1) {
        a.SaldoCredorTransportar = Currency() - saldo;
    } else {
        a.SaldoApurado = saldo;
        a.Recolher = saldo;
    }
    return a;
}

// Takes the credit that the settlement of the preceding period left. That period must end on the
// very eve of this one: a run starting on 1 February looks for a row ending on 31 January, and a
// gap of one day finds none.
Currency TGeradorArquivoSPED_0203::CredorAnterior() {
    IConsultaPtr q = Abrir(QStringLiteral(
                               "select vl_sld_credor_transportar from sped_apuracoes_icms "
                               "where acodempresa = :empresa and dt_fin = :dt_fin_anterior"),
                           false);
    q->ParamByName(QStringLiteral("dt_fin_anterior")).SetAsDate(IncDay(StartOfTheDay(FInicio), -1));
    q->Open();
    // A stored settlement wins over the typed figure, even when it says zero, so a value left in
    // the field does not count a second time once the previous period has been generated.
    if (!q->IsEmpty())
        return Dinheiro(*q, "vl_sld_credor_transportar");
    // No file of the previous period was generated here: the credit the
    // company brought from before this system, as typed, never a guess.
    const QString digitado = FParametros->GetString(QStringLiteral("sped.e110.credor_anterior")).trimmed();
    // Neither a stored nor a typed credit means that there was none. A typed text that is no
    // amount, or a negative one, throws instead, as reading it as zero would change the tax
    // without a word.
    if (digitado.isEmpty())
        return {};
    Currency c;
    if (!TryStrToCurr(digitado, c) || c < Currency())
        throw EArgumentoInvalido(Format(
            QString::fromUtf8("O campo \"Saldo credor do período anterior\" tem um valor inválido: %s"), {digitado}));
    return c;
}

// Stores what the next period's CredorAnterior will read. The row is matched by company and first
// day, so generating the same month again replaces its figures, even when the new run ends on
// another day.
void TGeradorArquivoSPED_0203::GuardarApuracao(Currency Anterior, const TApuracaoICMS& Apuracao) {
    // Kept in the run's transaction: a run that fails leaves the settlement
    // of the last good file, and a period generated again replaces its own.
    IConsultaPtr q = Abrir(QStringLiteral("update or insert into sped_apuracoes_icms (acodempresa, dt_ini, dt_fin, "
                                          "vl_sld_credor_ant, vl_sld_credor_transportar, vl_icms_recolher, gerado_em) "
                                          "values (:empresa, :ini, :fin, :ant, :transp, :recolher, current_timestamp) "
                                          "matching (acodempresa, dt_ini)"),
                           false);
    q->ParamByName(QStringLiteral("ini")).SetAsDate(StartOfTheDay(FInicio));
    // FFim holds the last instant of the day. It is stored as a plain date so that the equality
    // test in CredorAnterior meets the eve of the next period's start.
    q->ParamByName(QStringLiteral("fin")).SetAsDate(StartOfTheDay(FFim));
    q->ParamByName(QStringLiteral("ant")).SetAsCurrency(Anterior);
    q->ParamByName(QStringLiteral("transp")).SetAsCurrency(Apuracao.SaldoCredorTransportar);
    q->ParamByName(QStringLiteral("recolher")).SetAsCurrency(Apuracao.Recolher);
    q->Execute();
}

void TGeradorArquivoSPED_0203::LerEmpresa() {
    // Cleared first so nothing of an earlier company remains, and the code is set before the query
    // because Abrir binds it from here.
    FEmpresa = {};
    FEmpresa.Codigo = DadosEmpresaAtual().Codigo;
    IConsultaPtr q = Abrir(QStringLiteral(
        "select arazaosocial, anomefantasia, acgc, acgf, auf, acep, aendereco, nnumero, abairro, afone, afax, "
        "aemail, cod_municipio, im, perfil_sped, cod_receita_sped from cademp where acodemp = :empresa"));
    q->Open();
    if (q->IsEmpty())
        throw uAppCore::ERecNotFoundError(
            Format(QString::fromUtf8("Erro: A empresa %s não está cadastrada."), {FEmpresa.Codigo}));
    IConsulta& e = *q;
    FEmpresa.RazaoSocial = Texto(e, "arazaosocial");
    FEmpresa.Fantasia = Texto(e, "anomefantasia");
    // Numbers are stripped to their digits on reading, so a CNPJ typed with dots and a slash goes
    // into 0000 without them and can be compared with the digits of an access key in
    // ConferirChaveC100.
    FEmpresa.CNPJ = Digitos(Texto(e, "acgc"));
    FEmpresa.IE = Digitos(Texto(e, "acgf"));
    FEmpresa.UF = Texto(e, "auf");
    FEmpresa.CEP = Digitos(Texto(e, "acep"));
    FEmpresa.Endereco = Texto(e, "aendereco");
    FEmpresa.Numero = Texto(e, "nnumero");
    FEmpresa.Bairro = Texto(e, "abairro");
    FEmpresa.Fone = Digitos(Texto(e, "afone"));
    FEmpresa.Fax = Digitos(Texto(e, "afax"));
    FEmpresa.Email = Texto(e, "aemail");
    FEmpresa.CodMunicipio = Texto(e, "cod_municipio");
    FEmpresa.IM = Digitos(Texto(e, "im"));
    // The profile the caller chose, else the company's own.
    FEmpresa.Perfil = FParametros->GetString(QStringLiteral("sped.perfil"));
    // The letter steers what is written later: A gives C350 with its items, C460 and C800; any
    // other gives the daily summaries C300 and C860; and B adds the items of C425 to the Z
    // reductions.
    if (FEmpresa.Perfil.isEmpty())
        FEmpresa.Perfil = Texto(e, "perfil_sped").trimmed();
    FEmpresa.CodReceita = Texto(e, "cod_receita_sped").trimmed();
}

// ---------------------------------------------------------------- staging

void TGeradorArquivoSPED_0203::PrepararNotas(const QString& LetraSaida, const QString& LetraEntrada) {
    // A complementary NF-e (finNFe 2) is 06, or 07 when booked out of its
    // period, whoever issued it, as long as it stands. A note SEFAZ holds as
    // cancelled (X) is cancelled however far the local cancellation went: its
    // number stays in the company's series. One still waiting on SEFAZ (V, A,
    // P, R) is no document yet.
    const QString situacaoSaida = QStringLiteral(
        "case when n.cfop in ('5929','6929') and tn.atipo = '09' and n.astatus in ('E','T') then '08' "
        "when n.fin_nfe = '2' and n.astatus = 'E' then '06' when n.fin_nfe = '2' and n.astatus = 'T' then '07' "
        "when n.astatus = 'E' then '00' when n.astatus = 'T' then '01' when n.astatus in ('C','X') then '02' "
        "when n.astatus = 'M' then '03' when n.astatus = 'D' then '04' end");
    // The order of the branches decides. The CFOP and note type test comes first, then the
    // complementary notes, then the series 890 to 899, and only then the plain status. A status
    // without a branch ends as null; as the entries are staged without a filter on status, such
    // rows do arrive, and GerarNotaC100 skips them.
    const QString situacaoEntrada = QStringLiteral(
        "case when n.cfop in ('5929','6929') and tn.atipo = '09' then '08' "
        "when n.fin_nfe = '2' and n.astatus = 'T' then '07' when n.fin_nfe = '2' and n.astatus = 'E' then '06' "
        "when n.serie between '890' and '899' then '08' when n.astatus = 'E' then '00' "
        "when n.astatus = 'T' then '01' when n.astatus = 'C' then '02' when n.astatus = 'M' then '03' "
        "when n.astatus = 'D' then '04' end");
    // The issuer as the fiscal books tell it: an exit is always the company's
    // own note, marked as issued or not; an entry is its own only when the
    // company issued it, and a fisco's note (series 890 to 899) never is.
    const QString emitenteSaida = QStringLiteral("'0'");
    const QString emitenteEntrada = QStringLiteral(
        "case when n.emitida = 'T' and coalesce(n.serie, '') not between '890' and '899' then '0' else '1' end");
    // PrepararDados passes "." in place of the letter to turn a side off; here and below, only the
    // exact letter lets the staging run.
    if (LetraSaida == u"S") {
        // Exits are taken by their issue date. The left join keeps a note that has no note type,
        // and a note without a customer gets a null participant, as joining text to null gives
        // null. The "not exists" keeps a note from being staged twice.
        Executar(QStringLiteral("insert into tbl_tmp_sped_notas %1 "
                                "select n.id, '1', %2, '1' || n.acodcliente, %3, %4 "
                                "from notas n left join tipos_nota tn on (n.tipo_nota_id = tn.id) "
                                "where n.acodempresa = :empresa and n.tipo = 'S' "
                                "and n.dvenda between :dt_ini and :dt_fin "
                                "and n.modelo in ('01','1B','04','55','65') and n.astatus in ('E','T','C','M','D','X') "
                                "and not exists (select 1 from tbl_tmp_sped_notas t where t.id = n.id)")
                     .arg(QLatin1String(ColunasNotas), emitenteSaida, situacaoSaida, QLatin1String(ValoresNotas)));
        // Customers are gathered for notes in force only, since the C100 of a cancelled or denied
        // note names no participant. Model 65 is left out for the same reason: EscreverC100Regular
        // leaves the field blank for an NFC-e.
        Executar(QStringLiteral(
                     "insert into tbl_tmp_sped_participantes %1 "
                     "select distinct '1' || cl.acodcliente, cl.anome, cl.atipo, coalesce(cl.cod_pais, '1058'), "
                     "cl.aendereco, cl.abairro, cl.nnumero, cl.cod_municipio, cl.acgf, cl.acgc, cl.acpf, "
                     "cl.inscr_suframa from cliente cl where exists (select 1 from notas n "
                     "where n.acodcliente = cl.acodcliente and n.acodempresa = :empresa and n.tipo = 'S' "
                     "and n.dvenda between :dt_ini and :dt_fin and n.astatus in ('E','T') "
                     "and n.modelo in ('01','1B','04','55')) "
                     "and not exists (select 1 from tbl_tmp_sped_participantes p "
                     "where p.codigo = '1' || cl.acodcliente)")
                     .arg(QLatin1String(ColunasParticipantes)));
    }
    // Entries go by the day the goods came in, not by the issue date, so a note issued on 30
    // January and received on 2 February belongs to February.
    if (LetraEntrada == u"E") {
        // The supplier is tried first. Without one, '2' joined to null is null, and coalesce moves
        // on to the customer, which is how the company's own entry note for a return gets its
        // participant.
        Executar(QStringLiteral("insert into tbl_tmp_sped_notas %1 "
                                "select n.id, '0', %2, coalesce('2' || n.acodfornecedor, '1' || n.acodcliente), %3, %4 "
                                "from notas n left join tipos_nota tn on (n.tipo_nota_id = tn.id) "
                                "where n.acodempresa = :empresa and n.tipo = 'E' "
                                "and n.dentsaid between :dt_ini and :dt_fin and n.modelo in ('01','1B','55') "
                                "and not exists (select 1 from tbl_tmp_sped_notas t where t.id = n.id)")
                     .arg(QLatin1String(ColunasNotas), emitenteEntrada, situacaoEntrada, QLatin1String(ValoresNotas)));
        // Cancelled and denied entries add no supplier: those of third parties are dropped from
        // C100, and the company's own go out with key fields only.
        Executar(InsertFornecedores(QStringLiteral(
            "where exists (select 1 from notas n where n.acodfornecedor = f.acodfornecedor "
            "and n.acodempresa = :empresa and n.tipo = 'E' and n.dentsaid between :dt_ini and :dt_fin "
            "and n.astatus in ('E','T') and n.modelo in ('01','1B','55'))")));
        // A return the company took from its customer (its own entry note)
        // names the customer as the participant who sent the goods.
        Executar(QStringLiteral(
                     "insert into tbl_tmp_sped_participantes %1 "
                     "select distinct '1' || cl.acodcliente, cl.anome, cl.atipo, coalesce(cl.cod_pais, '1058'), "
                     "cl.aendereco, cl.abairro, cl.nnumero, cl.cod_municipio, cl.acgf, cl.acgc, cl.acpf, "
                     "cl.inscr_suframa from cliente cl where exists (select 1 from notas n "
                     "where n.acodcliente = cl.acodcliente and n.acodfornecedor is null and n.acodempresa = :empresa "
                     "and n.tipo = 'E' and n.dentsaid between :dt_ini and :dt_fin and n.astatus in ('E','T') "
                     "and n.modelo in ('01','1B','55')) "
                     "and not exists (select 1 from tbl_tmp_sped_participantes p "
                     "where p.codigo = '1' || cl.acodcliente)")
                     .arg(QLatin1String(ColunasParticipantes)));
    }
    // Items of the notes issued by others, regular ones only; the company's own
    // notes are told by their analytic records alone.
    Executar(QStringLiteral(
        "insert into tbl_tmp_sped_notas_items (nota_id, item_id, cod_prod, descr_compl, quant, unidade, vr_unit, "
        "vr_desc, ind_mov, cst, cfop, cod_nat, vr_base_icms, aliq_icms, vr_icms, vr_base_icms_st, aliq_icms_st, "
        "vr_icms_st, ind_apur, cst_ipi, cod_enq, vr_base_ipi, aliq_ipi, vr_ipi, cst_pis, vr_base_pis, "
        "quant_bc_pis, aliq_pis_perc, aliq_pis_vr, vr_pis, cst_cofins, vr_base_cofins, quant_bc_cofins, "
        "aliq_cofins_perc, aliq_cofins_vr, vr_cofins, cod_cta, vr_abat_nt, nunid_trans, vr_item) "
        "select ni.nota_id, ni.item_id, ni.acodproduto, ni.descr_servico, ni.nqtde, ni.aunidade, ni.npreco, "
        "cast(coalesce(ni.nvalordesc, 0) as numeric(15,2)), '0', ni.cst, ni.cfop, '', ni.vr_base_icms, ni.npercicms, ") +
        QLatin1String(IcmsProprio) + QStringLiteral(", ni.vr_base_icms_st, 0, "
        "ni.vr_icms_st, '0', ni.cst_ipi, '999', ni.vr_base_ipi, ni.npercipi, "
        "coalesce(ni.nvaloripi, 0) + coalesce(ni.vr_ipi, 0), ni.cst_pis, ni.vr_base_pis, 0, ni.perc_pis, 0, "
        "ni.vr_pis, ni.cst_cofins, ni.vr_base_cofins, 0, ni.perc_cofins, 0, ni.vr_cofins, '', 0, ni.nunid_trans, "
        "cast(coalesce(ni.nvalorliquido, ni.vr_liq, 0) as numeric(15,2)) + cast(coalesce(ni.nvalordesc, 0) as numeric(15,2)) "
        "from notas_items ni inner join tbl_tmp_sped_notas n on (ni.nota_id = n.id) "
        "where n.cod_sit in ('00','01','06','07','08') and n.e_emitente = '1' and ni.astatus = 'E' "
        "and not exists (select 1 from tbl_tmp_sped_notas_items t where t.nota_id = ni.nota_id "
        "and t.item_id = ni.item_id)"));
}

// Fills the staging tables in an order that matters: the documents first, then the participants,
// items and totals drawn from them, then the products those items name, and last the units of
// products and items.
void TGeradorArquivoSPED_0203::PrepararDados() {
    Notificar(QStringLiteral("Preparando os dados do período"));
    const QString operacao = FParametros->GetString(QStringLiteral("sped.tipo_operacao"));
    // "A" means both sides and "S" or "E" just one. The test for an empty text is needed because
    // contains("") is true for any string, so without it a missing parameter would switch on both
    // sides.
    const QString saida = QStringLiteral("A,S").contains(operacao) && !operacao.isEmpty() ? QStringLiteral("S")
                                                                                             : QStringLiteral(".");
    const QString entrada = QStringLiteral("A,E").contains(operacao) && !operacao.isEmpty() ? QStringLiteral("E")
                                                                                               : QStringLiteral(".");
    // Every transport document here was issued by the carrier: one it
    // cancelled or that was denied was never an operation of the company's,
    // and is left out as a supplier's cancelled note is.
    if (Ligado("sped.documentos.cte")) {
        // The municipalities come from the carrier and from the company, standing for origin and
        // destination. Both joins are inner, so a document whose carrier is not registered does
        // not get in. The untaxed amount is the total less the base: 500,00 with a base of 400,00
        // gives 100,00.
        Executar(QStringLiteral(
            "insert into tbl_tmp_sped_cte (id, tipo, e_emitente, cod_part, modelo, cod_sit, serie, sub_serie, "
            "documento, chave_acesso, dt_emissao, dt_prest_servico, tipo_cte, chave_acesso_ref, vr_total, vr_desc, "
            "frete, vr_servico, vr_bc_icms, vr_icms, vr_nao_trib, cod_inf, cod_cta, cod_munic_orig, "
            "cod_munic_dest) "
            "select c.id, '0', '1', '2' || c.transportadora_id, c.modelo, c.situacao, c.serie, "
            "coalesce(c.sub_serie, ''), c.documento, c.chave_acesso, c.dt_emissao, c.dt_prest_servico, c.tipo, '', "
            "c.vr_total, 0, c.frete, c.vr_total, c.vr_base_calculo, c.vr_icms, (c.vr_total - c.vr_base_calculo), "
            "'', '', f.cod_municipio, e.cod_municipio "
            "from conhecimento_transp c inner join fornecedor f on (c.transportadora_id = f.acodfornecedor) "
            "inner join cademp e on (c.acodempresa = e.acodemp) "
            "where c.acodempresa = :empresa and c.dt_prest_servico between :dt_ini and :dt_fin "
            "and coalesce(c.situacao, '') not in ('02','03','04')"));
        // Reads the table filled just above, so it has to come second.
        Executar(InsertFornecedores(QStringLiteral(
            "where exists (select 1 from tbl_tmp_sped_cte ct where ct.cod_part = '2' || f.acodfornecedor)")));
    }
    if (Ligado("sped.documentos.notas"))
        PrepararNotas(saida, entrada);
    if (Ligado("sped.documentos.cupons")) {
        // Model 37 is stored as 2D, the code the records use. Status E becomes 00, T becomes 01
        // and anything else 02. The period is tested on the date of the Z reduction, as
        // VerificarDocumentosFora does when it counts the same coupons.
        Executar(QStringLiteral(
                     "insert into tbl_tmp_sped_cupons (id, cod_mod, cod_sit, num_doc, dt_doc, vr_doc, vr_pis, "
                     "vr_cofins, cpf_cnpj, nom_adq, rz_id) "
                     "select n.id, case n.modelo when '37' then '2D' else n.modelo end, "
                     "case n.astatus when 'E' then '00' when 'T' then '01' else '02' end, n.documento, n.dvenda, "
                     "n.valor_contabil, n.vr_pis, n.vr_cofins, n.acgc, n.anomecliente, n.rz_id "
                     "from notas n inner join ecf_rz z on (n.rz_id = z.id) "
                     "where n.acodempresa = :empresa and z.dt_mov between :dt_ini and :dt_fin "
                     "and n.cfop in (%1) and n.modelo in ('02', '37')")
                     .arg(TCFOP::CFOPsVendaTexto()));
        // Joined to the coupons just staged, and only for situations 00 and 01, since C460 gives
        // no items for a cancelled coupon. A cancelled line stays in with its whole quantity also
        // in quant_canc; the two cancel out, and GerarRegistroC400 then leaves the line out of
        // C470.
        Executar(QStringLiteral(
            "insert into tbl_tmp_sped_cupons_items (cupom_id, num_item, cod_prod, quant, quant_canc, unidade, "
            "vr_item, cst_icms, cfop, aliq_icms, vr_pis, vr_cofins) "
            "select ni.nota_id, ni.item_id, ni.acodproduto, ni.nqtde, "
            "case when ni.astatus = 'C' then ni.nqtde else 0 end, ni.aunidade, ni.vr_liq, ni.cst, ni.cfop, "
            "ni.npercicms, ni.vr_pis, ni.vr_cofins "
            "from notas_items ni inner join tbl_tmp_sped_cupons c on (ni.nota_id = c.id) where c.cod_sit < '02'"));
    }
    if (Ligado("sped.documentos.cfe"))
        Executar(QStringLiteral(
            "insert into tbl_tmp_sped_cfe (id, cod_sit, documento, modelo, chave_acesso, dt_emissao, vr_contabil, "
            "vr_pis, vr_cofins, cpf_cnpj, num_serie_sat, vr_desc, vr_merc, vr_outras_desp, vr_icms, vr_pis_st, "
            "vr_cofins_st) "
            "select n.id, case n.astatus when 'E' then '00' when 'T' then '01' else '02' end, n.documento, n.modelo, "
            "n.chave_acesso, "
            "n.dvenda, n.valor_contabil, 0, 0, n.acgc, n.numero_serie_ecf, n.nvalordesc, "
            "(coalesce(n.ntotal, 0) - coalesce(n.ntotdescit, 0)), n.outras_despesas, n.vr_icms_normal, 0, 0 "
            "from notas n where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin "
            "and n.modelo = '59' and n.astatus in ('E','T','C','M')"));
    if (FParametros->GetBooleanDef(QStringLiteral("sped.inventario.informar"), false)) {
        // The inventory is read by id and by company together, so an id that belongs to another
        // company stages nothing, and block H then opens as empty.
        const int inventario = FParametros->GetInteger(QStringLiteral("sped.inventario.id"));
        // Only the inventory itself: its products reach 0200 through its lines,
        // and the notes of its month are no business of this period's file.
        Executar(QStringLiteral(
                     "insert into tbl_tmp_sped_inventario_items (inventario_id, codigo, unidade, quant, vr_unit, "
                     "ind_prop, txt_compl, cod_part, cod_cta) "
                     "select ii.inventario_id, ii.acodproduto, max(p.aunidade), sum(ii.quant), max(ii.preco_custo), "
                     "'0', '', '', max(p.cod_conta_ctb) "
                     "from inventarios_items ii inner join inventarios i on (i.id = ii.inventario_id) "
                     "inner join produtos p on (p.acodempresa = i.acodempresa and p.acodproduto = ii.acodproduto) "
                     "where ii.inventario_id = :id and i.acodempresa = :empresa and ii.quant > 0 "
                     "and p.tipoproduto in ('1','7','8','A','S','P') group by 1, 2"),
                 {{QStringLiteral("id"), inventario}});
        // Follows the items, from which the total is summed: 10 at 2,50 and 4 at 5,00 give 45,00.
        // An inventory with no staged item gets no row here at all. The cast gives the parameter a
        // type, which Firebird needs when one stands in a select list.
        Executar(QStringLiteral("insert into tbl_tmp_sped_inventario (id, data, motivo, valor) "
                                "select i.id, i.data, cast(:motivo as varchar(2)), sum(ii.quant * ii.vr_unit) "
                                "from inventarios i inner join tbl_tmp_sped_inventario_items ii "
                                "on (i.id = ii.inventario_id) group by 1, 2, 3"),
                 {{QStringLiteral("motivo"), FParametros->GetString(QStringLiteral("sped.inventario.motivo"))}});
    }
    // The items C370 (every sold consumer note) and C321 (the sales among
    // them) name are read from the notes themselves, and 0200 must hold them.
    QString itensConsumidor =
        QStringLiteral("select ni.acodproduto from notas_items ni inner join notas n on (n.id = ni.nota_id) "
                       "where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin and %1 "
                       "and n.astatus in ('E','T') and ni.astatus = 'E'")
            .arg(QLatin1String(NotaConsumidor));
    // Profile A writes C370 for every consumer note, the others write C321 for notes with a sale
    // CFOP alone. The narrower list keeps products out of 0200 that no record of the file would
    // name.
    if (FEmpresa.Perfil != u"A")
        itensConsumidor += QStringLiteral(" and n.cfop in (%1)").arg(TCFOP::CFOPsVendaTexto());
    // The union removes repeats, so a product sold, bought and counted in the inventory is staged
    // once. The staged note items are those of notes issued by others, so a product found only on
    // the company's own C100 notes does not reach 0200.
    Executar(QStringLiteral(
                 "insert into tbl_tmp_sped_produtos (codigo, descricao, cod_barras, unidade, tipo_produto, cod_ncm, "
                 "aliq_icms, cest) "
                 "select p.acodproduto, p.adescricao, p.acodbarras, p.aunidade, %1, p.class_fiscal, p.nicmsvenda, "
                 "p.cest from produtos p where p.acodempresa = :empresa and p.acodproduto in ("
                 "select cod_prod from tbl_tmp_sped_notas_items union select codigo from tbl_tmp_sped_inventario_items "
                 "union select cod_prod from tbl_tmp_sped_cupons_items union %2)")
                 .arg(QLatin1String(TipoItemSQL), itensConsumidor));
    // A unit registered twice (or told in two cases) is written once: the
    // layout takes each unit once, so the later insert is logged and skipped.
    IConsultaPtr u = Abrir(QStringLiteral(
        "select distinct unidade, descricao from (select upper(u.unidade) unidade, upper(u.descricao) descricao "
        "from unidades_medida u inner join tbl_tmp_sped_produtos p on (upper(u.unidade) = upper(p.unidade)) "
        "union select upper(u.unidade) unidade, upper(u.descricao) descricao from unidades_medida u "
        "inner join tbl_tmp_sped_notas_items ni on (upper(u.unidade) = upper(ni.unidade))) u"));
    u->Open();
    // The one-row table rdb$database lets an insert carry its own condition: the unit goes in only
    // when it is not there yet. The statement is set up once and run for each unit with new
    // values.
    IConsultaPtr ins = Abrir(QStringLiteral(
        "insert into tbl_tmp_sped_unidades (unidade, descricao) select cast(:unidade as varchar(6)), "
        "cast(:descricao as varchar(60)) from rdb$database where not exists (select 1 from tbl_tmp_sped_unidades "
        "where unidade = cast(:unidade as varchar(6)))"));
    for (u->First(); !u->Eof(); u->Next()) {
        // One failed unit does not stop the run. If it is needed after all, VerificarUnidades
        // finds at the end that an item or product names a unit absent from 0190.
        try {
            ins->ParamByName(QStringLiteral("unidade")).SetAsString(Texto(*u, "unidade"));
            ins->ParamByName(QStringLiteral("descricao")).SetAsString(Texto(*u, "descricao"));
            ins->Execute();
        } catch (const Exception& E) {
            if (auto log = GetLogger())
                log->LogException(E);
        }
    }
    FVendasCartao = false;
}

// ---------------------------------------------------------------- block 0

void TGeradorArquivoSPED_0203::GerarBloco0() {
    // The block can be written only after staging, since participants, units and products are read
    // from the tables it filled. 0000 must be the first line of the file, so nothing else may be
    // written before this call.
    Notificar(QStringLiteral("Gerando o registro 0000 - Abertura do arquivo"));
    Escrever(QStringLiteral("0000"),
             {VersaoLeiaute(FDataInicio), QStringLiteral("0"), Data(FInicio), Data(FFim),
              Campo(FEmpresa.RazaoSocial, 100), FEmpresa.CNPJ, {}, FEmpresa.UF, FEmpresa.IE,
              Campo(FEmpresa.CodMunicipio, 7), FEmpresa.IM, {}, FEmpresa.Perfil.left(1),
              Ligado("sped.equip_industria") ? QStringLiteral("0") : QStringLiteral("1")});
    Notificar(QStringLiteral("Gerando o registro 0001 - Abertura do bloco 0"));
    Escrever(QStringLiteral("0001"), {QStringLiteral("0")});
    Notificar(QStringLiteral("Gerando o registro 0005 - Dados complementares da entidade"));
    // The postal code is filled up with zeros to eight digits, as one kept as a number has lost
    // those on the left: 1234567 becomes 01234567. An empty one stays empty rather than turning
    // into eight zeros.
    Escrever(QStringLiteral("0005"),
             {Campo(FEmpresa.Fantasia, 60), FEmpresa.CEP.isEmpty() ? QString() : FEmpresa.CEP.rightJustified(8, u'0'),
              Campo(FEmpresa.Endereco, 60), Campo(FEmpresa.Numero, 10), {}, Campo(FEmpresa.Bairro, 60),
              Campo(FEmpresa.Fone, 11), Campo(FEmpresa.Fax, 11), Campo(FEmpresa.Email)});
    GerarRegistro0100();
    // Participants are named by C100 and D100, so 0150 is written when one of the options that
    // stage such documents is on. With just the CF-e option on, there is nobody to declare.
    if (Ligado("sped.documentos.notas") || Ligado("sped.documentos.cupons") || Ligado("sped.documentos.cte") ||
        FVendasCartao)
        GerarRegistro0150();
    GerarRegistro0190();
    GerarRegistro0200();
    Notificar(QStringLiteral("Gerando o registro 0990 - Encerramento do bloco 0"));
    Encerrar(QStringLiteral("0990"));
}

void TGeradorArquivoSPED_0203::GerarRegistro0100() {
    Notificar(QStringLiteral("Gerando o registro 0100 - Dados do contabilista"));
    // The company's accountant: code 1 where the codes were typed, else the
    // first one registered (the registry numbers them from a generator).
    IConsultaPtr q = Abrir(QStringLiteral("select first 1 * from contabilista where acodempresa = :empresa "
                                          "order by case when codigo = 1 then 0 else 1 end, codigo"));
    q->Open();
    // This record cannot be left out, so the absence of an accountant throws at once instead of
    // joining the faults gathered for the end. Verificar passes the exception on as well.
    if (q->IsEmpty())
        throw uAppCore::ERecNotFoundError(QString::fromUtf8(
            "Erro: Não foram encontrados os dados do contabilista. Cadastre-o e tente novamente."));
    IConsulta& c = *q;
    Notificar(QString::fromUtf8("Gerando o registro 0100 - Dados do contabilista: Nome: %1").arg(Texto(c, "nome")));
    const QString municipio = Digitos(Texto(c, "cod_municipio"));
    Escrever(QStringLiteral("0100"),
             {T(c, "nome", 100), Digitos(Texto(c, "cpf")), T(c, "crc", 15), Digitos(Texto(c, "cnpj")),
              Digitos(Texto(c, "cep")), T(c, "endereco", 60), Nulo(c, "numero") ? QString() : Texto(c, "numero"),
              T(c, "endereco_compl", 60), T(c, "bairro", 60), Digitos(Texto(c, "fone")).left(11),
              Digitos(Texto(c, "fax")).left(11), T(c, "email"), municipio.isEmpty() ? QString() : municipio});
}

// Writes one line per participant and judges its data on the way. The line goes out even when
// something is wrong with it, so the check can go on through the rest and name every participant
// at fault in one pass.
void TGeradorArquivoSPED_0203::GerarRegistro0150() {
    Notificar(QStringLiteral("Gerando o registro 0150 - Tabela de cadastro do participante"));
    IConsultaPtr q = Abrir(QStringLiteral("select * from tbl_tmp_sped_participantes order by codigo"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& p = *q;
        const QString codigo = Texto(p, "codigo");
        Notificar(QStringLiteral("Gerando o registro 0150 - Tabela de cadastro do participante: %1 - %2 - %3")
                      .arg(codigo.startsWith(u'1') ? QStringLiteral("Cli:") : QStringLiteral("Forn"), codigo.mid(1),
                           Texto(p, "nome").trimmed()));
        QString municipio = Digitos(Texto(p, "cod_municipio"));
        if (municipio.isEmpty())
            Falhar(QString::fromUtf8("Erro: O código do município do participante %1 %2 - %3 não foi informado ou é "
                                     "inválido.")
                       .arg(codigo.startsWith(u'1') ? QStringLiteral("cliente") : QStringLiteral("fornecedor"),
                            codigo.mid(1), Texto(p, "nome").trimmed()));
        const QString pais = Digitos(Texto(p, "cod_pais"));
        // Read as a number, so "1058" and "01058" are both Brazil; so is an empty code, which goes
        // out as 01058.
        const bool brasil = pais.isEmpty() || pais.toInt() == 1058;
        const QString tipo = Texto(p, "tipo");
        if (brasil) {
            const QString participante = QString::fromUtf8("Participante %1 - %2").arg(codigo, Texto(p, "nome").trimmed());
            // The type of person picks the number to be checked: J the CNPJ and F the CPF. Any
            // other type counts as invalid and gets a message about the type itself, since it is
            // not known which number should have been there.
            const bool valido = tipo == u"J"   ? TCNPJ::EhValido(Texto(p, "cnpj").trimmed(), true)
                                : tipo == u"F" ? TCPF::EhValido(Texto(p, "cpf").trimmed(), true)
                                               : false;
            if (!valido)
                Pendencia(participante, {}, QStringLiteral("0150"),
                          tipo == u"J" ? QString::fromUtf8("%1: CNPJ não informado ou inválido.").arg(participante)
                          : tipo == u"F"
                              ? QString::fromUtf8("%1: CPF não informado ou inválido.").arg(participante)
                              : QString::fromUtf8("%1: tipo de pessoa (física ou jurídica) não informado.")
                                    .arg(participante));
            const QString ie = Texto(p, "ie").trimmed();
            // A registration without a single digit is accepted only as "ISENTO", in any case.
            // "ISENTO" passes and leaves the field blank, as Digitos finds nothing in it; "a
            // confirmar" is reported; "12.345" has digits and is not judged further here.
            if (!ie.isEmpty() && Digitos(ie).isEmpty() && ie.compare(u"ISENTO", Qt::CaseInsensitive) != 0)
                Pendencia(participante, {}, QStringLiteral("0150"),
                          QString::fromUtf8("%1: inscrição estadual \"%2\" inválida.").arg(participante, ie));
        }
        // At most one of CNPJ and CPF is filled, following the type of person. A participant from
        // abroad has neither, nor a municipality, and is told by the country code, filled up to
        // five digits.
        Escrever(QStringLiteral("0150"),
                 {Campo(codigo, 60), T(p, "nome", 100), (pais.isEmpty() ? QStringLiteral("1058") : pais).rightJustified(5, u'0'),
                  brasil && tipo == u"J" ? Digitos(Texto(p, "cnpj")) : QString(),
                  brasil && tipo == u"F" ? Digitos(Texto(p, "cpf")) : QString(), Digitos(Texto(p, "ie")),
                  brasil ? municipio : QString(), T(p, "inscr_suframa", 9), T(p, "endereco", 60), T(p, "numero", 10),
                  {}, T(p, "bairro", 60)});
    }
}

void TGeradorArquivoSPED_0203::GerarRegistro0190() {
    Notificar(QString::fromUtf8("Gerando o registro 0190 - Identificação das unidades de medida"));
    IConsultaPtr q = Abrir(QStringLiteral("select * from tbl_tmp_sped_unidades order by unidade"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& u = *q;
        Notificar(QString::fromUtf8("Gerando o registro 0190 - Identificação das unidades de medida: %1 - %2")
                      .arg(Texto(u, "unidade"), Texto(u, "descricao").trimmed()));
        QString descricao = T(u, "descricao");
        // A unit registered without a description gives its own code as the description, so the
        // field is not left empty.
        Escrever(QStringLiteral("0190"), {T(u, "unidade", 6), descricao.isEmpty() ? T(u, "unidade") : descricao});
    }
}

// Writes each staged product followed by its conversion factors. The factors must come right after
// their product, as 0220 does not say which 0200 it belongs to.
void TGeradorArquivoSPED_0203::GerarRegistro0200() {
    Notificar(QString::fromUtf8("Gerando o registro 0200 - Tabela de identificação do item (PRODUTO E SERVIÇOS)"));
    IConsultaPtr q = Abrir(QStringLiteral("select * from tbl_tmp_sped_produtos order by codigo"));
    q->Open();
    // The purchase units of each product that differ from its own, read once.
    IConsultaPtr f = Abrir(QStringLiteral(
        "select distinct p.codigo, upper(ni.unidade) unidade, ni.nunid_trans from tbl_tmp_sped_produtos p "
        "inner join tbl_tmp_sped_notas_items ni on (p.codigo = ni.cod_prod) "
        "where ni.nunid_trans > 0 and upper(ni.unidade) <> upper(p.unidade) order by 1, 2"));
    f->Open();
    // The factors are grouped by product before the loop, which spares a query for each product.
    // The query keeps units that differ from the product's own, so a purchase made in the same
    // unit, or one without a factor, gives no 0220.
    QHash<QString, QList<QPair<QString, double>>> fatores;
    for (f->First(); !f->Eof(); f->Next())
        fatores[Texto(*f, "codigo")].append({Texto(*f, "unidade"), Numero(*f, "nunid_trans")});
    // Asked once for the whole loop, since the answer depends on the start of the period and not
    // on the product.
    const bool cest = Vigente(QStringLiteral("0200.CEST"), FDataInicio);
    const bool barra0220 = Vigente(QStringLiteral("0220.COD_BARRA"), FDataInicio);
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& p = *q;
        const QString codigo = Texto(p, "codigo");
        Notificar(QString::fromUtf8("Gerando o registro 0200 - Tabela de identificação do item (PRODUTO E "
                                    "SERVIÇOS): %1 - %2")
                      .arg(codigo, Texto(p, "descricao").trimmed()));
        const QString barras = Texto(p, "cod_barras").trimmed();
        const QString ncm = Digitos(Texto(p, "cod_ncm"));
        // Goods (item types 00 to 06 and 10) carry the NCM; services and other items do not.
        const QString tipoItem = Texto(p, "tipo_produto").trimmed();
        if (ncm.size() != 8 && tipoItem != u"07" && tipoItem != u"08" && tipoItem != u"09" && tipoItem != u"99")
            Pendencia(QString::fromUtf8("Produto %1").arg(codigo), {}, QStringLiteral("0200"),
                      QString::fromUtf8("Produto %1 - %2: NCM não informado ou sem 8 dígitos.")
                          .arg(codigo, Texto(p, "descricao").trimmed()));
        // A barcode that fails the GTIN check is left blank instead of being reported, so an
        // internal code typed there does no harm. The first two digits of the NCM go out again in
        // a field of their own: 22030000 gives 22.
        QStringList campos = {Campo(codigo, 60),
                              T(p, "descricao"),
                              TValidador::ValidarGTIN(barras) ? barras : QString(),
                              {},
                              T(p, "unidade", 6),
                              T(p, "tipo_produto", 2),
                              ncm.left(8),
                              {},
                              ncm.size() >= 2 ? ncm.left(2) : QString(),
                              {},
                              N(p, "aliq_icms", 2)};
        // The field exists only in some layouts and stands last, so it is added rather than left
        // blank: a line with one field too many would not fit the older layout.
        if (cest)
            campos << Digitos(Texto(p, "cest"));
        Escrever(QStringLiteral("0200"), campos);
        // A product bought by the box of 12 and by a pack of 0.5 gives two lines, with the factors
        // "12" and "0,5". A product absent from the table yields an empty list and no line.
        for (const auto& [unidade, fator] : fatores.value(codigo)) {
            Notificar(QString::fromUtf8("Gerando o registro 0220 - FATORES DE CONVERSÃO DE UNIDADES"));
            QStringList c = {Campo(unidade, 6), SomenteZeros(SPED::Numero(fator, 6))};
            if (barra0220)
                c << QString();
            Escrever(QStringLiteral("0220"), c);
        }
    }
}

// ---------------------------------------------------------------- block C


void TGeradorArquivoSPED_0203::GerarBlocoC() {
    // The groups follow in the order of their record numbers, with the opening first. The consumer
    // notes of C300 or C350 hang on no option, unlike notes, coupons and CF-e, and the profile
    // alone picks between the record for each document and the daily summary.
    GerarRegistroC001();
    if (Ligado("sped.documentos.notas")) {
        GerarRegistroC100();
        if (InutilizadasNoArquivo())
            GerarNumerosInutilizados();
    }
    if (FEmpresa.Perfil == u"A")
        GerarRegistroC350();
    else
        GerarRegistroC300();
    if (Ligado("sped.documentos.cupons"))
        GerarRegistroC400();
    if (Ligado("sped.documentos.cfe")) {
        if (FEmpresa.Perfil == u"A")
            GerarRegistroC800();
        else
            GerarRegistroC860();
    }
    Notificar(QStringLiteral("Gerando o registro C990 - Encerramento do bloco C"));
    Encerrar(QStringLiteral("C990"));
}

// Must say whether the block has data before any of it is written, so it counts the sources ahead
// of time. A new group added to block C has to enter this sum too, or a block holding nothing else
// would open as empty.
void TGeradorArquivoSPED_0203::GerarRegistroC001() {
    Notificar(QStringLiteral("Gerando o registro C001 - Abertura do bloco C"));
    // The block has data when any of its groups is going to write a document:
    // the staged notes, coupons and receipts, and the consumer notes.
    IConsultaPtr q = Abrir(QStringLiteral(
        "select (select count(*) from tbl_tmp_sped_notas where cod_sit is not null "
        "and (cod_sit not in ('02','03','04') or e_emitente = '0')) "
        "+ (select count(*) from nfe_inutilizadas i where i.acodempresa = :empresa "
        "and i.dh_inut between :dt_ini and :dt_fin and %2) "
        "+ (select count(*) from tbl_tmp_sped_cupons) + (select count(*) from tbl_tmp_sped_cfe) "
        "+ (select count(*) from notas n where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin "
        "and %1 and n.astatus in ('E','T')) total "
        "from rdb$database").arg(QLatin1String(NotaConsumidor), InutilizadasNoArquivo() ? QStringLiteral("1=1") : QStringLiteral("1=0")));
    // The voided numbers are switched into the sum by InutilizadasNoArquivo, the same test
    // GerarBlocoC makes before writing them, so opening and content agree.
    q->Open();
    Escrever(QStringLiteral("C001"), {Inteiro(*q, "total") == 0 ? QStringLiteral("1") : QStringLiteral("0")});
}

// What the notes of C100 are told with: their FCP, lines and analytic
// groups, read once for the whole file, and the tax numbers of the
// participants whose keys the notes carry.
struct TGeradorArquivoSPED_0203::TFontesC100 {
    // All three are keyed by the id of the note, and each walks a dataset of its own, so reading
    // the groups of a note does not disturb its items.
    TFilhos Fcp, Itens, Grupos;
    // Whether the layout of the period has the record C101 and the last field of C170.
    bool C101 = false, Abatimento = false;
    // The tax numbers a third party's key must carry: its CNPJ, or its CPF
    // as the key writes it (fourteen digits, zeros on the left).
    QHash<QString, QStringList> DocumentosParticipante;
};

// One staged note as C100 tells it.
struct TGeradorArquivoSPED_0203::TNotaC100 {
    int Id = 0;
    // Serie may come from the key and not from the note. Situacao is the staged one;
    // EscreverC100Regular may write 08 in its place without changing it here.
    QString Modelo, ChaveNota, Serie, Situacao, Documento;
    // Eletronica covers models 55 and 65, Nfce the 65 alone. ChaveValida is true only for an
    // electronic note, so a text in the key column of a paper note is not relied on.
    bool Eletronica = false, ChaveValida = false, Nfce = false;
    QDate Emissao;
};

// Opens the notes and their three child sets once, then tells the notes one by one. Must run after
// staging, as every query here joins the staged tables.
void TGeradorArquivoSPED_0203::GerarRegistroC100() {
    Notificar(QStringLiteral("Gerando o registro C100 - Nota fiscal (01) NF-e (55) e NFCe (65)"));
    IConsultaPtr q = Abrir(QStringLiteral("select * from tbl_tmp_sped_notas order by id"));
    q->Open();
    // Limited to notes that have a fund or destination tax value, so most notes would find no
    // range here and get no C101. The origin share is a constant zero, kept as a column so that
    // C101 reads its three fields alike.
    TFilhos fcp(Abrir(QStringLiteral(
                    "select n.id, n.vr_fcp_uf_dest, n.vr_icms_uf_dest, 0 vr_icms_uf_orig from notas n "
                    "inner join tbl_tmp_sped_notas t on (t.id = n.id) "
                    "where (n.vr_fcp_uf_dest <> 0) or (n.vr_icms_uf_dest <> 0) order by n.id")),
                "id");
    TFilhos itens(Abrir(QStringLiteral("select * from tbl_tmp_sped_notas_items order by nota_id, item_id")),
                  "nota_id");
    // The analytic groups of the note's regular lines: the same lines C170
    // tells. A line typed with only the net value the consumer records read
    // (vr_liq) counts it, never as nothing. VL_OPR adds each line's amounts
    // to the cent, as C170 shows them:
    // the net value (VL_ITEM less VL_DESC), expenses, freight, insurance, IPI
    // and ICMS ST, the shares the Guia Prático names; VL_DOC is their sum.
    TFilhos grupos(Abrir(QStringLiteral(
                       "select ni.nota_id, ni.cst, ni.cfop, ni.npercicms, "
                       "sum(cast(coalesce(ni.nvalorliquido, ni.vr_liq, 0) as numeric(15,2)) "
                       "+ cast(coalesce(ni.vr_despesas, 0) as numeric(15,2)) "
                       "+ cast(coalesce(ni.vr_frete, 0) as numeric(15,2)) "
                       "+ cast(coalesce(ni.vr_seguro, 0) as numeric(15,2)) "
                       "+ cast(coalesce(ni.vr_ipi, 0) + coalesce(ni.nvaloripi, 0) as numeric(15,2)) "
                       "+ cast(coalesce(ni.vr_icms_st, 0) as numeric(15,2))) vr_operacao, "
                       "sum(cast(coalesce(ni.vr_base_icms, 0) as numeric(15,2))) vr_base_icms, "
                       "sum(") + QLatin1String(IcmsProprio) + QStringLiteral(") vr_icms, "
                       "sum(cast(coalesce(ni.vr_base_icms_st, 0) as numeric(15,2))) vr_base_icms_st, "
                       "sum(cast(coalesce(ni.vr_icms_st, 0) as numeric(15,2))) vr_icms_st, "
                       "sum(cast(coalesce(ni.vr_base_icms * (1 - coalesce(ni.nfator_red, 1)), 0) as numeric(15,2))) "
                       "vr_base_red, "
                       "sum(cast(coalesce(ni.nvaloripi, 0) + coalesce(ni.vr_ipi, 0) as numeric(15,2))) vr_ipi "
                       "from notas_items ni inner join tbl_tmp_sped_notas n on (n.id = ni.nota_id) "
                       "where ni.astatus = 'E' group by 1, 2, 3, 4 order by 1, 2, 3, 4")),
                   "nota_id");
    // Filled by position, so the values must follow the order of the fields in TFontesC100. The
    // child sets are moved, not copied, because each one owns an open query.
    TFontesC100 fontes{std::move(fcp), std::move(itens), std::move(grupos),
                       Vigente(QStringLiteral("C101"), FDataInicio),
                       Vigente(QStringLiteral("C170.VL_ABAT_NT"), FDataInicio), DocumentosDosParticipantes()};
    for (q->First(); !q->Eof(); q->Next())
        GerarNotaC100(*q, fontes);
}

// Maps each participant code to the numbers that may stand as issuer in its key. A participant
// with no valid number still gets an entry, an empty list, which ConferirChaveC100 takes as
// nothing to compare with.
QHash<QString, QStringList> TGeradorArquivoSPED_0203::DocumentosDosParticipantes() {
    QHash<QString, QStringList> documentos;
    IConsultaPtr p = Abrir(QStringLiteral("select codigo, cnpj, cpf from tbl_tmp_sped_participantes"));
    p->Open();
    for (p->First(); !p->Eof(); p->Next()) {
        QStringList d;
        // A number that does not check is refused by 0150 on its own.
        const QString cnpj = Digitos(Texto(*p, "cnpj")), cpf = Digitos(Texto(*p, "cpf"));
        if (TCNPJ::EhValido(cnpj, true))
            d << cnpj;
        // A CPF has 11 digits and the key gives the issuer 14, so three zeros go in front. Both
        // numbers are kept when both are valid, and a match with either one will do.
        if (TCPF::EhValido(cpf, true))
            d << cpf.rightJustified(14, u'0');
        documentos.insert(Texto(*p, "codigo"), d);
    }
    return documentos;
}

// Decides whether a staged note is told at all and in which form: in full with its child records,
// by its key fields alone when it is the company's own cancelled or denied note, or not at all.
void TGeradorArquivoSPED_0203::GerarNotaC100(IConsulta& n, TFontesC100& F) {
    TNotaC100 nota;
    nota.Id = Inteiro(n, "id");
    nota.Modelo = Texto(n, "modelo");
    nota.ChaveNota = Texto(n, "chave_acesso").trimmed();
    nota.Eletronica = nota.Modelo == u"55" || nota.Modelo == u"65";
    nota.ChaveValida = nota.Eletronica && ChaveAcessoValida(nota.ChaveNota);
    // An electronic note's series is the one its key carries: a note
    // saved without one takes the key's (series 0 is "000" there).
    nota.Serie = T(n, "serie");
    // The series takes the three digits from position 22 of the key, counted from zero. A note
    // without a series and without a valid key keeps the blank, and ConferirChaveC100 does not
    // compare it.
    if (nota.Serie.isEmpty() && nota.ChaveValida)
        nota.Serie = nota.ChaveNota.mid(22, 3);
    Notificar(QStringLiteral("Gerando o registro C100 - Nota fiscal: %1-%2-%3-%4")
                  .arg(Texto(n, "documento"), Texto(n, "tipo"), nota.Modelo, nota.Serie));
    nota.Situacao = Texto(n, "cod_sit");
    // A third party's cancelled or denied note was never an operation of
    // the company's; a note without a situation is no document.
    if (nota.Situacao.isEmpty() || (Texto(n, "e_emitente") != u"0" && (nota.Situacao == u"02" ||
                                                                        nota.Situacao == u"03" ||
                                                                        nota.Situacao == u"04")))
        return;
    nota.Nfce = nota.Modelo == u"65";
    nota.Documento = QString::fromUtf8("Nota %1 (modelo %2, série %3)").arg(Texto(n, "documento"), nota.Modelo, nota.Serie);
    nota.Emissao = ToQDate(DataHora(n, "dt_emissao"));
    // Comes after the test above, so a note that is not told raises no complaint about its key.
    ConferirChaveC100(n, nota, F);
    bool comC101 = false, comC190 = false, itensNota = false;
    // Complementary notes are told like regular ones: what they complement
    // (the tax, the price) is in their lines, and its ICMS reaches E110.
    const bool complementar = nota.Situacao == u"06" || nota.Situacao == u"07";
    // Situations 00, 01, 06, 07 and 08 take the full form. Own notes under 02, 03 and 04 take the
    // short one, with eight identifying fields and twenty blanks, the same 28 fields as a full
    // line.
    if (nota.Situacao == u"00" || nota.Situacao == u"01" || nota.Situacao == u"08" || complementar) {
        EscreverC100Regular(n, nota, F);
        comC101 = comC190 = true;
        // Items are told just for notes issued by others; the company's own notes go without C170,
        // and the staging holds no items for them either.
        itensNota = Texto(n, "e_emitente") == u"1" && !nota.Nfce;
    } else if ((nota.Situacao == u"02" || nota.Situacao == u"03" || nota.Situacao == u"04") &&
               Texto(n, "e_emitente") == u"0") {
        // The company's own cancelled and denied numbers, with their key:
        // key fields only, so the sequence of its notes has no gap.
        Escrever(QStringLiteral("C100"), QStringList{T(n, "tipo"), T(n, "e_emitente")} +
                                             QStringList{QString(), nota.Modelo, nota.Situacao, nota.Serie,
                                                         T(n, "documento"), ChaveAcessoC100(n, nota)} +
                                             QStringList(20, QString()));
    } else {
        return;
    }
    // The child records follow their C100 in the order C101, C170, C190. A cancelled or denied
    // note sets none of the flags and ends with its C100 line.
    if (F.C101 && comC101) {
        Notificar(QString::fromUtf8("Gerando o registro C101 - Fundo de Combate à Pobreza (FCP) da UF de destino"));
        F.Fcp.ParaCada(nota.Id, [&](IConsulta& f) {
            Escrever(QStringLiteral("C101"), {V(f, "vr_fcp_uf_dest"), V(f, "vr_icms_uf_dest"), V(f, "vr_icms_uf_orig")});
        });
    }
    if (itensNota)
        EscreverC170(nota.Id, F);
    if (!comC190)
        return;
    EscreverC190(n, nota, F);
}

// The key is given for models 55 and 65; for any other model the field stays blank, even if the
// note has something stored there.
QString TGeradorArquivoSPED_0203::ChaveAcessoC100(IConsulta& n, const TNotaC100& Nota) {
    return Nota.Modelo == u"55" || Nota.Nfce ? T(n, "chave_acesso", 44) : QString();
}

// Holds the key against the note and reports what does not agree, without changing or holding back
// the line. The checks go from the key as a whole to its parts, and the parts are read only when
// the whole is valid.
void TGeradorArquivoSPED_0203::ConferirChaveC100(IConsulta& n, const TNotaC100& Nota, const TFontesC100& F) {
    const auto pendencia = [&](const QString& Descricao) {
        Pendencia(Nota.Documento, Nota.Emissao, QStringLiteral("C100"), Descricao);
    };
    const QString& chaveNota = Nota.ChaveNota;
    // A denied note is let off here: its missing or invalid key is not reported, while that of a
    // cancelled one is.
    if (Nota.Eletronica && Nota.Situacao != u"04") {
        if (chaveNota.isEmpty())
            pendencia(QString::fromUtf8("Chave de acesso não informada."));
        else if (!Nota.ChaveValida)
            pendencia(QString::fromUtf8("Chave de acesso %1 inválida: não tem 44 dígitos ou o dígito "
                                        "verificador não confere.")
                          .arg(chaveNota));
    }
    if (!Nota.ChaveValida)
        return;
    // The validator reads the series and the issuer out of the key: the
    // note must say the same.
    bool numerica = false;
    // Compared as numbers, so series "1" agrees with "001" in the key. A series that is no number
    // cannot agree and is reported too, which includes a note whose series has letters.
    const int serieNota = Nota.Serie.toInt(&numerica);
    if (!numerica || serieNota != chaveNota.mid(22, 3).toInt())
        pendencia(QString::fromUtf8("Série \"%1\" difere da série %2 da chave de acesso %3.")
                      .arg(Nota.Serie, chaveNota.mid(22, 3), chaveNota));
    // Counted from zero, the key has the issuer in positions 6 to 19, the model in 20 and 21, and
    // the series in 22 to 24.
    const QString cnpjChave = chaveNota.mid(6, 14);
    const bool propria = Texto(n, "e_emitente") == u"0";
    // The company's own notes must carry its CNPJ, and the others one of the numbers gathered for
    // the participant. A code that is not among the participants yields an empty list, and the
    // comparison is then skipped.
    const QStringList emitente = propria ? QStringList{FEmpresa.CNPJ.rightJustified(14, u'0')}
                                         : F.DocumentosParticipante.value(Texto(n, "cod_part"));
    // A participant without a valid tax number is refused by 0150 already.
    if (!emitente.isEmpty() && !emitente.contains(cnpjChave))
        pendencia(QString::fromUtf8("A chave de acesso %1 traz o CNPJ %2, que não é o do emitente (%3).")
                      .arg(chaveNota, cnpjChave,
                           propria ? QString::fromUtf8("a própria empresa, %1").arg(emitente.first())
                                   : emitente.join(QStringLiteral(" / "))));
}

// Writes C100 from the sums of the analytic groups rather than from the totals stored with the
// note, and reports where the two differ. The groups are therefore walked once here for the sums,
// before C100, and again by EscreverC190 for the lines.
void TGeradorArquivoSPED_0203::EscreverC100Regular(IConsulta& n, const TNotaC100& Nota, TFontesC100& F) {
    const bool nfce = Nota.Nfce;
    QString situacao = Nota.Situacao;
    // Compared as text, character by character, so "1" and "89" lie below the range and "9" above
    // it. The staging of exits does not look at the series, so for them this is where 08 comes in.
    if (Nota.Serie >= u"890" && Nota.Serie <= u"899")
        situacao = QStringLiteral("08");
    // An NFC-e leaves these fields blank, which is not the same as zero; any other model shows the
    // stored amount.
    auto st = [&](const char* c) { return nfce ? QString() : V(n, c); };
    // The document's totals are what its analytic records add up to, as the
    // validator checks them; a note whose own totals say otherwise
    // disagrees with its lines and is refused below.
    Currency somaOperacoes;
    TTotaisAnaliticos soma;
    F.Grupos.ParaCada(Nota.Id, [&](IConsulta& g) {
        somaOperacoes += Centavos(Dinheiro(g, "vr_operacao"));
        soma.Somar(g);
    });
    const TTotaisAnaliticos totais = TTotaisAnaliticos::DaNota(n);
    // A note without analytic records is refused on its own below; an
    // NFC-e tells neither ST nor IPI.
    const int comparados = !F.Grupos.Faixas.contains(Nota.Id) ? 0 : nfce ? 2 : TTotaisAnaliticos::Quantos;
    // Both sides are already rounded to the cent, so any difference counts, even one of 0,01. Each
    // total that differs gets a message of its own. With no groups nothing is compared, as every
    // total would differ from zero for the same reason.
    for (int i = 0; i < comparados; ++i)
        if (totais.Valores[i] != soma.Valores[i])
            Pendencia(Nota.Documento, Nota.Emissao, QStringLiteral("C100"),
                      QString::fromUtf8("%1 da nota %2 difere da soma dos registros analíticos (C190) %3.")
                          .arg(QString::fromUtf8(TTotaisAnaliticos::Nomes[i]), Valor(totais.Valores[i]),
                               Valor(soma.Valores[i])));
    // IND_FRT is required: a note without a freight mode had none ("9").
    const QString frete = T(n, "tipo_frete", 1);
    // The document value is the sum of the operations of its lines, so it matches the C190 lines
    // by construction; EscreverC190 compares it with the value stored in the note. The fields go
    // by position, so those an NFC-e does not tell are left blank instead of being dropped.
    Escrever(QStringLiteral("C100"),
             QStringList{T(n, "tipo"), T(n, "e_emitente")} +
                 QStringList{nfce ? QString() : T(n, "cod_part", 60), Nota.Modelo, situacao, Nota.Serie,
                             T(n, "documento"), ChaveAcessoC100(n, Nota), D(n, "dt_emissao"), D(n, "dt_ent_sai"),
                             Valor(somaOperacoes), QStringLiteral("0"), V(n, "vr_desc"),
                             V(n, "vr_abat_nt"), V(n, "vr_merc"), frete.isEmpty() ? QStringLiteral("9") : frete,
                             V(n, "vr_frete"), V(n, "vr_seguro"), V(n, "vr_outras_desp"),
                             Valor(soma.Valores[0]), Valor(soma.Valores[1]),
                             nfce ? QString() : Valor(soma.Valores[2]),
                             nfce ? QString() : Valor(soma.Valores[3]),
                             nfce ? QString() : Valor(soma.Valores[4]), st("vr_pis"), st("vr_cofins"),
                             st("vr_pis_st"), st("vr_cofins_st")});
}

// Tells the staged items of one note, in the order of their item number. Nothing is added to the
// tax totals here: E110 takes its credits from the C190 groups, and adding them here as well would
// count them twice.
void TGeradorArquivoSPED_0203::EscreverC170(int Nota, TFontesC100& F) {
    F.Itens.ParaCada(Nota, [&](IConsulta& i) {
        Notificar(QStringLiteral("Gerando o registro C170 - Itens do documento: %1, %2 - %3")
                      .arg(QString::number(Inteiro(i, "item_id")), Texto(i, "cod_prod"),
                           Texto(i, "descr_compl").trimmed()));
        // Fields the system has no data for are sent blank so that the later ones keep their
        // places; VerificarUnidades, for one, reads the unit from the sixth. The CFOP is reduced
        // to digits before it is cut, so "5.102" gives 5102.
        QStringList c = {QString::number(Inteiro(i, "item_id")), T(i, "cod_prod", 60),
                         T(i, "descr_compl"), N(i, "quant", 5), T(i, "unidade", 6), V(i, "vr_item"),
                         V(i, "vr_desc"), T(i, "ind_mov", 1), T(i, "cst", 3), CFOP(i, "cfop").left(4),
                         T(i, "cod_nat", 10), V(i, "vr_base_icms"), N(i, "aliq_icms", 2), V(i, "vr_icms"),
                         V(i, "vr_base_icms_st"), N(i, "aliq_icms_st", 2), V(i, "vr_icms_st"), QString(),
                         QString(), QString(), V(i, "vr_base_ipi"), N(i, "aliq_ipi", 2), V(i, "vr_ipi"),
                         T(i, "cst_pis", 2), V(i, "vr_base_pis"), N(i, "aliq_pis_perc", 4), QString(),
                         QString(), V(i, "vr_pis"), T(i, "cst_cofins", 2), V(i, "vr_base_cofins"),
                         N(i, "aliq_cofins_perc", 4), QString(), QString(), V(i, "vr_cofins"),
                         T(i, "cod_cta", 60)};
        // The last field exists only in some layouts and is added when the period has it.
        if (F.Abatimento)
            c << V(i, "vr_abat_nt");
        Escrever(QStringLiteral("C170"), c);
    });
}

// Writes the analytic lines of a note and passes their tax on to the settlement, then checks the
// note's value against them. Lines with a missing or malformed CST or CFOP are written as well as
// reported, so one pass shows every fault of the note.
void TGeradorArquivoSPED_0203::EscreverC190(IConsulta& n, const TNotaC100& Nota, TFontesC100& F) {
    const auto pendencia = [&](const QString& Registro, const QString& Descricao) {
        Pendencia(Nota.Documento, Nota.Emissao, Registro, Descricao);
    };
    Notificar(QString::fromUtf8("Gerando o registro C190 - Registro analítico do documento (Código 01, 1B, 04 E 55)"));
    // Guia Prático, chapter I, section 7: a document booked after its
    // period (COD_SIT 01 or 07) "quando se tratar de documento fiscal de
    // saída [...] os valores de impostos não serão totalizados no
    // período", the tax being paid apart with its additions; for an entry
    // "os créditos serão considerados normalmente na apuração".
    const QString situacaoNota = Texto(n, "cod_sit");
    // An exit under 01 with 18,00 of ICMS shows it in its C190, but FTotalDebitos does not change.
    // An entry under 01 still adds its credit. The staged situation is used, not the 08 that C100
    // may show for the series 890 to 899.
    const bool extemporaneaSaida = Texto(n, "tipo") == u"1" && (situacaoNota == u"01" || situacaoNota == u"07");
    int analiticos = 0;
    Currency operacao;
    F.Grupos.ParaCada(Nota.Id, [&](IConsulta& g) {
        const QString cfop = CFOP(g, "cfop");
        ++analiticos;
        // Added up without rounding each part, as the query already sums lines cast to two
        // decimals.
        operacao += Dinheiro(g, "vr_operacao");
        if (T(g, "cst", 3).trimmed().isEmpty())
            pendencia(QStringLiteral("C190"), QString::fromUtf8("Item sem CST do ICMS (CFOP \"%1\").").arg(cfop));
        if (cfop.isEmpty())
            pendencia(QStringLiteral("C190"), QString::fromUtf8("Item sem CFOP (CST \"%1\").").arg(T(g, "cst", 3)));
        else if (cfop.size() != 4)
            pendencia(QStringLiteral("C190"), QString::fromUtf8("CFOP \"%1\" inválido: não tem 4 dígitos.")
                                                  .arg(Texto(g, "cfop").trimmed()));
        Escrever(QStringLiteral("C190"),
                 {T(g, "cst", 3), cfop.left(4), N(g, "npercicms", 2), V(g, "vr_operacao"), V(g, "vr_base_icms"),
                  V(g, "vr_icms"), V(g, "vr_base_icms_st"), V(g, "vr_icms_st"), V(g, "vr_base_red"), V(g, "vr_ipi"),
                  QString()});
        // The CFOP of the group, not the kind of note, chooses between credit and debit, so an
        // entry note issued by the company under 1202 adds to the credits.
        if (!extemporaneaSaida)
            SomarICMS(cfop, Dinheiro(g, "vr_icms"));
    });
    // Without groups the missing lines are the one thing reported. The value of the note is
    // compared only when there is something to compare it with, or each such note would be
    // reported twice for one cause.
    if (analiticos == 0)
        pendencia(QStringLiteral("C190"), QString::fromUtf8("Nota sem registro analítico (C190): não tem itens "
                                                            "ativos, e seu ICMS não chega ao E110."));
    else if (Centavos(Dinheiro(n, "vr_contabil")) != Centavos(operacao))
        pendencia(QStringLiteral("C100"),
                  QString::fromUtf8("Valor do documento %1 difere da soma dos valores das operações dos itens "
                                    "(C190) %2.")
                      .arg(Valor(Dinheiro(n, "vr_contabil")), Valor(operacao)));
}

// Asked by GerarRegistroC001 for its count and by GerarBlocoC before writing. Both must use this
// same test, or the block could open as empty and still hold lines.
bool TGeradorArquivoSPED_0203::InutilizadasNoArquivo() const {
    // Voided numbers are the company's own exits: told with its notes' exits.
    const QString operacao = FParametros->GetString(QStringLiteral("sped.tipo_operacao"));
    return Ligado("sped.documentos.notas") && (operacao == u"A" || operacao == u"S");
}

// The ranges are stored by their first and last number; the range 10 to 12 becomes three lines,
// 10, 11 and 12.
void TGeradorArquivoSPED_0203::GerarNumerosInutilizados() {
    // Each number SEFAZ voided for the company in the period is one C100 of
    // situation 05: its identification only, without a key.
    IConsultaPtr q = Abrir(QStringLiteral(
        "select modelo, serie, doc_ini, doc_fin, dh_inut from nfe_inutilizadas "
        "where acodempresa = :empresa and dh_inut between :dt_ini and :dt_fin order by modelo, serie, doc_ini"));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& i = *q;
        bool okIni = false, okFin = false;
        const qint64 ini = Texto(i, "doc_ini").trimmed().toLongLong(&okIni);
        const qint64 fin = Texto(i, "doc_fin").trimmed().toLongLong(&okFin);
        const QString serie = T(i, "serie").trimmed();
        // The ends are stored as text, so either may be no number at all. Zero, a negative start,
        // an end before the start or a span above one million numbers is refused as a whole: a
        // slip of a few digits would otherwise fill the file with lines.
        if (!okIni || !okFin || ini <= 0 || fin < ini || fin - ini >= 1000000) {
            Pendencia(QString::fromUtf8("Inutilização %1 a %2 (modelo %3, série %4)")
                          .arg(Texto(i, "doc_ini"), Texto(i, "doc_fin"), Texto(i, "modelo"), serie),
                      ToQDate(DataHora(i, "dh_inut")), QStringLiteral("C100"),
                      QString::fromUtf8("Faixa de numeração inutilizada inválida."));
            continue;
        }
        // Eight identifying fields and twenty blanks give the 28 fields of a full C100. The number
        // counts as qint64, the type in which the ends were read.
        for (qint64 numero = ini; numero <= fin; ++numero)
            Escrever(QStringLiteral("C100"), QStringList{QStringLiteral("1"), QStringLiteral("0"), QString(),
                                                         T(i, "modelo", 2), QStringLiteral("05"), serie,
                                                         QString::number(numero), QString()} +
                                                 QStringList(20, QString()));
    }
}

// ---------------------------------------------------------------- block C: consumer documents

namespace {

// An analytic record of consumer documents (C320, C390, C490, C850, C890):
// CST, CFOP, rate, operation, base, tax, and the reduced base where it has one.
QStringList Analitico(IConsulta& g, bool ComReducao) {
    // Reads the aliases that SomasAnaliticas gives, so a query passed here must name its columns
    // cst, cfop, npercicms, vr_operacao, vr_base_icms and vr_icms.
    QStringList c = {T(g, "cst", 3), CFOP(g, "cfop").left(4), N(g, "npercicms", 2), V(g, "vr_operacao"), V(g, "vr_base_icms"),
                     V(g, "vr_icms")};
    // C320 and C390 have this field and C850 does not. The amount is a constant zero, as the
    // queries of consumer documents compute no reduced base.
    if (ComReducao)
        c << QStringLiteral("0,00");
    c << QString();
    return c;
}

// The sums of a consumer document's analytic record: every regular line's
// amount and base, and its own ICMS as C190 and the ICMS register count it
// (none under a situation that carries none, whatever the line was typed
// with), so E110 debits what the register does.
QString SomasAnaliticas() {
    // The statement that takes these sums must call notas_items "ni". The aliases are the ones
    // Analitico and Acumular read; C420 and C425 do not use them.
    return QStringLiteral("sum(ni.vr_liq) vr_operacao, sum(ni.vr_base_icms) vr_base_icms, sum(%1) vr_icms ")
        .arg(QLatin1String(IcmsProprio));
}

// One analytic group of a consumer document made without its item lines.
struct TGrupoAnalitico {
    // The triple by which Acumular joins amounts; CFOP is held without separators, four digits at
    // most.
    QString CST, CFOP;
    // In percent, so 18 stands for 18 %.
    double Aliquota = 0;
    Currency Operacao, Base, ICMS;
    // Gives the seven fields of C490, C850 and C890, none of which has a reduced base, and ends
    // with a blank one. For a record with that base, Analitico is the one to use.
    QStringList Campos() const {
        return {CST, CFOP, SPED::Numero(Aliquota, 2), Valor(Operacao), Valor(Base), Valor(ICMS), QString()};
    }
};
using TGruposAnaliticos = QMap<QString, TGrupoAnalitico>;

// Adds a group to the one with the same CST, CFOP and rate, or starts it. The rate enters the key
// as text with two decimals, so small differences of a double do not split a group: 18 and
// 18.0000001 both give "000|5102|18,00". The map is sorted by that key, which fixes the order of
// the lines.
void Acumular(TGruposAnaliticos& Grupos, const TGrupoAnalitico& G) {
    const QString chave = G.CST + u'|' + G.CFOP + u'|' + SPED::Numero(G.Aliquota, 2);
    auto it = Grupos.find(chave);
    if (it == Grupos.end()) {
        Grupos.insert(chave, G);
        return;
    }
    it->Operacao += G.Operacao;
    it->Base += G.Base;
    it->ICMS += G.ICMS;
}

// Rounds a row's amounts before adding them, so the totals of a group are whole cents, and the tax
// that the callers add to FTotalDebitos is the figure printed.
void Acumular(TGruposAnaliticos& Grupos, IConsulta& Linha) {
    TGrupoAnalitico g{T(Linha, "cst", 3), CFOP(Linha, "cfop").left(4), Numero(Linha, "npercicms"),
                      Centavos(Dinheiro(Linha, "vr_operacao")), Centavos(Dinheiro(Linha, "vr_base_icms")),
                      Centavos(Dinheiro(Linha, "vr_icms"))};
    Acumular(Grupos, g);
}

// A Z reduction's partial totaliser as an analytic group, when it is one of
// sales: "01T1800" taxed at 18 % (CST 000), "F1" charged before by
// substitution (CST 060, CFOP 5405), "I1" exempt (040), "N1" not taxed (041).
// Cancellations, discounts, additions and services are no group of C490.
bool GrupoDoTotalizador(const QString& Codigo, Currency Acumulado, TGrupoAnalitico& G) {
    // G starts clean whatever the caller passed. It is filled step by step and may be half done
    // when the function returns false, so it counts only after a true.
    G = {};
    G.Operacao = G.Base = Centavos(Acumulado);
    G.CFOP = QStringLiteral("5102");
    // A code such as "01T1800" has two digits, a T and the rate in hundredths of a percent. 1800
    // gives the rate 18, and on 100,00, which is 1000000 units, the tax is 1000000 * 1800 / 10000
    // = 180000 units, or 18,00. Multiplying before dividing keeps the decimals of the integer
    // division.
    if (Codigo.size() == 7 && Codigo[2] == u'T') {
        bool ok = false;
        const int centesimos = Codigo.mid(3, 4).toInt(&ok);
        if (!ok)
            return false;
        G.CST = QStringLiteral("000");
        G.Aliquota = centesimos / 100.0;
        // The tax in exact units of the amount, then to the cent.
        G.ICMS = Centavos(Currency::FromUnits(Acumulado.Units() * centesimos / 10000));
        return true;
    }
    // What remains must be one letter and one digit, such as "F1". Longer codes and those without
    // the digit are no sales totaliser.
    if (Codigo.size() != 2 || !Codigo[1].isDigit())
        return false;
    // The three kinds below carry no tax of their own, so the base set above is taken back, while
    // the operation keeps its amount.
    G.Base = {};
    switch (Codigo[0].unicode()) {
        // The one case that changes the CFOP: goods taxed before by substitution go out under
        // 5405, the others keep 5102.
        case u'F':
            G.CST = QStringLiteral("060");
            G.CFOP = QStringLiteral("5405");
            return true;
        case u'I':
            G.CST = QStringLiteral("040");
            return true;
        case u'N':
            G.CST = QStringLiteral("041");
            return true;
        default:
            return false;
    }
}

// The analytic groups a consumer document without item lines tells by its
// own totals: the exempt (040), not taxed (041) and other (090) amounts, and
// the rest taxed at the rate its ICMS gives (000). Without a CFOP of four
// digits, or with an amount no total classifies, it tells none.
QList<TGrupoAnalitico> GruposDaNota(IConsulta& Nota) {
    // The groups must account for the whole value of the document. With 100,00 in all, 30,00
    // exempt, a base of 70,00 and 12,60 of ICMS, the result is 30,00 under 040 and 70,00 under 000
    // at 18 %.
    const QString cfop = CFOP(Nota, "cfop");
    if (cfop.size() != 4)
        return {};
    QList<TGrupoAnalitico> grupos;
    // Starts as the whole value and loses each untaxed part in turn; what is left is the taxed
    // operation.
    Currency resto = Centavos(Dinheiro(Nota, "valor_contabil"));
    const struct {
        const char* Campo;
        const char* CST;
    } partes[] = {{"base_isentas", "040"}, {"base_nao_trib_icms", "041"}, {"base_outras", "090"}};
    for (const auto& p : partes) {
        const Currency v = Centavos(Dinheiro(Nota, p.Campo));
        if (v == Currency())
            continue;
        grupos.append({QLatin1String(p.CST), cfop, 0, v, {}, {}});
        resto -= v;
    }
    const Currency base = Centavos(Dinheiro(Nota, "base_icms_normal"));
    const Currency icms = Centavos(Dinheiro(Nota, "vr_icms_normal"));
    if (base > Currency()) {
        // The rate is worked out from tax and base and rounded to two decimals: 36,00 on 200,00
        // gives 36 * 10000 / 200 = 1800, so 18. The operation takes the whole rest, which may be
        // more than the base.
        const double aliquota = std::round(icms.ToDouble() * 10000.0 / base.ToDouble()) / 100.0;
        grupos.append({QStringLiteral("000"), cfop, aliquota, resto, base, icms});
    } else if (resto != Currency() || icms != Currency()) {
        // With no base, a rest that nothing explains or a tax without a base means that the totals
        // do not tell the whole document. The groups found so far are thrown away, since half of
        // them would pass for the whole, and the caller reports it.
        return {};
    }
    return grupos;
}

QString SemAnalitico(const char* Registro) {
    return QString::fromUtf8("CF-e sem registro analítico (%1): não tem itens, e seus totais não dizem a situação "
                             "tributária (CFOP da nota, base e ICMS, ou valores isentos, não tributados e outros).")
        .arg(QLatin1String(Registro));
}

// The totals GruposDaNota reads, of the regular consumer documents of a
// staging table that have no regular item line.
QString TotaisSemItens(const char* Tabela) {
    // GerarRegistroC860 replaces the opening words "select n.id," to add columns, so the text must
    // go on starting like that. The order by n.id is needed by the TFilhos of GerarRegistroC800.
    // Late receipts come along too, and each caller decides what to do with them.
    return QStringLiteral(
               "select n.id, c.cod_sit, n.cfop, n.valor_contabil, n.base_icms_normal, n.vr_icms_normal, n.base_isentas, "
               "n.base_nao_trib_icms, n.base_outras from notas n inner join %1 c on (c.id = n.id) "
               "where c.cod_sit in ('00', '01') and not exists (select 1 from notas_items ni "
               "where ni.nota_id = n.id and ni.astatus = 'E') order by n.id")
        .arg(QLatin1String(Tabela));
}

}  // namespace

// Tells every consumer note one by one for profile A: C350, its items as C370 and its groups as
// C390. GerarRegistroC300 is the counterpart for the other profiles, by day.
void TGeradorArquivoSPED_0203::GerarRegistroC350() {
    Notificar(QString::fromUtf8("Gerando o registro C350 - Nota fiscal de venda a consumidor (código 02)"));
    // The 4 in "order by n.dvenda, 4" is the computed number, the fourth column of the list; a
    // column put in before it would change the sorting.
    IConsultaPtr q = Abrir(QStringLiteral(
        "select n.id, n.serie, n.sub_serie, %2 numero, n.modelo, n.dvenda, n.acgc, "
        "(coalesce(n.ntotal, 0) - coalesce(n.ntotdescit, 0)) nvalormerc, n.valor_contabil, n.nvalordesc, n.vr_pis, "
        "n.vr_cofins from notas n where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin "
        "and %1 and n.astatus in ('E','T') "
        "order by n.dvenda, 4").arg(QLatin1String(NotaConsumidor), QLatin1String(NumeroConsumidor)));
    q->Open();
    // Leaves before the two child queries are run, as most of their cost would be for nothing.
    if (q->IsEmpty())
        return;
    // Takes the lines of cancelled notes as well, which does no harm: a range is read only when
    // its note is in the query above, and that one has only status E and T.
    TFilhos itens(Abrir(QStringLiteral(
                      "select ni.nota_id, ni.item_id, ni.acodproduto, ni.nqtde, ni.aunidade, ni.nsubtotal, "
                      "ni.nvalordesc from notas_items ni inner join notas n on (n.id = ni.nota_id) "
                      "where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin "
                      "and %1 and ni.astatus = 'E' "
                      "order by ni.nota_id, ni.item_id").arg(QLatin1String(NotaConsumidor))),
                  "nota_id");
    TFilhos grupos(Abrir(QStringLiteral("select ni.nota_id, ni.cst, ni.cfop, ni.npercicms, "
                                        "sum(coalesce(ni.nvalorliquido, ni.vr_liq, 0)) vr_operacao, sum(ni.vr_base_icms) vr_base_icms, "
                                        "sum(") + QLatin1String(IcmsProprio) + QStringLiteral(") vr_icms from notas_items ni "
                                        "inner join notas n on (n.id = ni.nota_id) "
                                        "where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin "
                                        "and %1 "
                                        "and ni.astatus = 'E' group by 1, 2, 3, 4 order by 1, 2, 3, 4")
                             .arg(QLatin1String(NotaConsumidor))),
                   "nota_id");
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& n = *q;
        const QString numero = Texto(n, "numero");
        Notificar(QString::fromUtf8("Gerando o registro C350 - Nota fiscal de venda a consumidor (código 02): %1 - ")
                      .arg(numero));
        // Series D is written for every note, whatever series it has stored, and the number is cut
        // to six characters.
        Escrever(QStringLiteral("C350"), {QStringLiteral("D"), QString(), Campo(numero, 6), D(n, "dvenda"),
                                          Digitos(Texto(n, "acgc")).left(14), V(n, "nvalormerc"),
                                          V(n, "valor_contabil"), V(n, "nvalordesc"), V(n, "vr_pis"),
                                          V(n, "vr_cofins"), QString()});
        itens.ParaCada(Inteiro(n, "id"), [&](IConsulta& i) {
            Escrever(QStringLiteral("C370"), {QString::number(Inteiro(i, "item_id")), T(i, "acodproduto", 60),
                                              N(i, "nqtde", 3), T(i, "aunidade", 6), V(i, "nsubtotal"),
                                              V(i, "nvalordesc")});
        });
        grupos.ParaCada(Inteiro(n, "id"), [&](IConsulta& g) {
            Escrever(QStringLiteral("C390"), Analitico(g, true));
            // Each group's tax enters the settlement as it is written. Late notes are among them,
            // as neither query tells them apart; VerificarDocumentosFora names those.
            FTotalDebitos += Centavos(Dinheiro(g, "vr_icms"));
        });
    }
}

// Sums the consumer notes up by day, kind and series: C300 for the row, C310 for each cancelled
// number, C320 for each CST, CFOP and rate, and C321 for the products behind each C320. Sales are
// limited to sale CFOPs throughout, so that the levels add up to one another.
void TGeradorArquivoSPED_0203::GerarRegistroC300() {
    Notificar(QString::fromUtf8(
        "Gerando o registro C300 - Resumo diário das notas fiscais de venda a consumidor (código 02)"));
    const QString vendas = TCFOP::CFOPsVendaTexto();
    // The day's consumer notes by kind and series: the range takes the
    // cancelled numbers too (C310 lists them), the amounts only what was sold.
    const QString somasVendidas = QStringLiteral(
        "sum(case when n.astatus in ('E','T') then n.valor_contabil else 0 end) vr_total, "
        "sum(case when n.astatus in ('E','T') then n.vr_pis else 0 end) vr_pis, "
        "sum(case when n.astatus in ('E','T') then n.vr_cofins else 0 end) vr_cofins");
    // "group by 1, 2, 3" stands for the day, the kind and the series. Status is not tested in the
    // where, which is what lets the cancelled numbers into the range while the sums skip them.
    IConsultaPtr q = Abrir(QStringLiteral(
                               "select cast(n.dvenda as date) dt_doc, "
                               "case when %3 then 'T' else 'F' end manual, coalesce(n.serie, '') serie, "
                               "min(%4) doc_ini, max(%4) doc_fin, %2 from notas n "
                               "where n.acodempresa = :empresa and n.dvenda between :dt_ini and :dt_fin "
                               "and %5 and n.cfop in (%1) "
                               "group by 1, 2, 3 order by 1, 2, 3")
                               .arg(vendas, somasVendidas, QLatin1String(ConsumidorManual),
                                    QLatin1String(NumeroConsumidor), QLatin1String(NotaConsumidor)));
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& r = *q;
        const TDateTime dia = DataHora(r, "dt_doc");
        // The kind decides which of the two conditions reads the notes of this row back; using the
        // wrong one would find the other group's notes of the same day and series.
        const bool manual = Texto(r, "manual") == u"T";
        // Hand-written notes are series D forms whatever series the note was typed under.
        const QString serie = manual || T(r, "serie", 4).isEmpty() ? QStringLiteral("D") : T(r, "serie", 4);
        Escrever(QStringLiteral("C300"),
                 {QStringLiteral("02"), serie, QString(), T(r, "doc_ini", 6), T(r, "doc_fin", 6), Data(dia),
                  V(r, "vr_total"), V(r, "vr_pis"), V(r, "vr_cofins"), QString()});
        // The series is passed as the query grouped it, not as C300 shows it: a blank one is
        // printed as D but has to be searched as an empty text. The day is widened to its last
        // instant because dvenda holds a time too.
        const QHash<QString, QVariant> dias = {{QStringLiteral("d_ini"), QVariant::fromValue(StartOfTheDay(dia))},
                                               {QStringLiteral("d_fin"), QVariant::fromValue(EndOfTheDay(dia))},
                                               {QStringLiteral("serie"), Texto(r, "serie")}};
        // The notes of this row: its day, kind and series.
        const QString doGrupo =
            QStringLiteral("n.acodempresa = :empresa and n.dvenda between :d_ini and :d_fin and %1 "
                           "and coalesce(n.serie, '') = :serie")
                .arg(QLatin1String(manual ? ConsumidorManual : ConsumidorModelo02));
        // Opens with Periodo off, as these statements have dates of their own, and returns the
        // query unopened so that C321 can add its three parameters.
        auto abrirDia = [&](const QString& Sql) {
            IConsultaPtr c = Abrir(Sql, false);
            for (auto it = dias.begin(); it != dias.end(); ++it)
                c->ParamByName(it.key()).SetValue(it.value());
            return c;
        };
        IConsultaPtr canc = abrirDia(QStringLiteral("select %3 numero from notas n where %1 "
                                                    "and n.astatus in ('C','M') and n.cfop in (%2) order by 1")
                                         .arg(doGrupo, vendas, QLatin1String(NumeroConsumidor)));
        canc->Open();
        // One line per number, read as an integer, so zeros on the left are lost in C310.
        for (canc->First(); !canc->Eof(); canc->Next())
            Escrever(QStringLiteral("C310"), {QString::number(Inteiro(*canc, "numero"))});
        // A day with nothing but cancelled numbers has its C300 and C310 and no analytic lines.
        // Going on would only run a query that finds nothing.
        if (Dinheiro(r, "vr_total") <= Currency())
            continue;
        IConsultaPtr g = abrirDia(QStringLiteral("select ni.cst, ni.cfop, ni.npercicms, %1 from notas_items ni "
                                                 "inner join notas n on (ni.nota_id = n.id) "
                                                 "where %2 and n.astatus in ('E','T') and ni.astatus = 'E' "
                                                 "and n.cfop in (%3) group by 1, 2, 3 order by 1, 2, 3")
                                      .arg(SomasAnaliticas(), doGrupo, vendas));
        g->Open();
        for (g->First(); !g->Eof(); g->Next()) {
            // The tax is added to the debits here, at C320. The C321 lines below repeat the same
            // tax by product and must not be added.
            Escrever(QStringLiteral("C320"), Analitico(*g, true));
            FTotalDebitos += Centavos(Dinheiro(*g, "vr_icms"));
            IConsultaPtr it = abrirDia(
                QStringLiteral("select p.acodproduto, p.aunidade, sum(ni.nqtde) quant_acum, sum(ni.vr_liq) vr_acum_item, "
                               "sum(ni.nvalordesc) vr_desc, sum(ni.vr_base_icms) vr_base_icms, "
                               "sum(%2) vr_icms, sum(ni.vr_pis) vr_pis, sum(ni.vr_cofins) vr_cofins "
                               "from notas_items ni inner join notas n on (ni.nota_id = n.id) "
                               "inner join produtos p on (p.acodempresa = n.acodempresa "
                               "and ni.acodproduto = p.acodproduto) "
                               "where %1 and n.astatus in ('E','T') and ni.astatus = 'E' "
                               "and ni.cst = :cst and ni.cfop = :cfop "
                               "and abs(ni.npercicms - :aliq) < 0.0001 group by 1, 2 order by 1")
                    .arg(doGrupo, QLatin1String(IcmsProprio)));
            it->ParamByName(QStringLiteral("cst")).SetAsString(Texto(*g, "cst"));
            it->ParamByName(QStringLiteral("cfop")).SetAsString(Texto(*g, "cfop"));
            // The rate travels as a double, so the statement compares it within 0.0001 instead of
            // asking for equality, which a rounding in the last binary digit could break.
            it->ParamByName(QStringLiteral("aliq")).SetAsFloat(Numero(*g, "npercicms"));
            it->Open();
            for (it->First(); !it->Eof(); it->Next())
                Escrever(QStringLiteral("C321"),
                         {T(*it, "acodproduto", 60), N(*it, "quant_acum", 3), T(*it, "aunidade", 6),
                          V(*it, "vr_acum_item"), V(*it, "vr_desc"), V(*it, "vr_base_icms"), V(*it, "vr_icms"),
                          V(*it, "vr_pis"), V(*it, "vr_cofins")});
        }
    }
}

// Writes the fiscal printers from the outside in: C400 for each printer, C405 for each Z
// reduction, C420 for its totalisers with C425 below them, C460 and C470 for the coupons, and C490
// for the analytic groups of the day. Printers and reductions appear only when a staged coupon
// points to them.
void TGeradorArquivoSPED_0203::GerarRegistroC400() {
    Notificar(QString::fromUtf8("Gerando o registro C400 - Equipamento ECF (Código 02 E 2D)"));
    IConsultaPtr q = Abrir(QStringLiteral(
        "select e.id, e.num_serie, e.modelo, e.num_seq from ecf e where exists (select 1 from ecf_rz rz "
        "inner join tbl_tmp_sped_cupons c on (c.rz_id = rz.id) where rz.ecf_id = e.id) order by e.num_serie, e.modelo"));
    q->Open();
    TFilhos reducoes(Abrir(QStringLiteral(
                         "select rz.ecf_id, rz.id, rz.dt_mov, rz.cont_reinicio_op, rz.cont_reducao_z, rz.cont_ordem_op, "
                         "rz.vr_gt, rz.vr_venda_bruta_dia from ecf_rz rz where exists (select 1 from "
                         "tbl_tmp_sped_cupons c where c.rz_id = rz.id) order by rz.ecf_id, rz.cont_reducao_z")),
                     "ecf_id");
    // Each level has its own TFilhos, so the nested loops below can run without moving one
    // another's cursor.
    TFilhos cupons(Abrir(QStringLiteral("select * from tbl_tmp_sped_cupons order by rz_id, dt_doc, num_doc")), "rz_id");
    TFilhos itens(Abrir(QStringLiteral("select * from tbl_tmp_sped_cupons_items order by cupom_id, num_item")),
                  "cupom_id");
    TFilhos grupos(Abrir(QStringLiteral("select n.rz_id, ni.cst, ni.cfop, ni.npercicms, %1 from notas_items ni "
                                        "inner join tbl_tmp_sped_cupons c on (c.id = ni.nota_id) "
                                        "inner join notas n on (n.id = ni.nota_id) "
                                        "where c.cod_sit in ('00','01') and ni.astatus = 'E' "
                                        "group by 1, 2, 3, 4 order by 1, 2, 3, 4")
                             .arg(SomasAnaliticas())),
                   "rz_id");
    // Totalisers at zero are left out here, so they neither give a C420 nor take part when C490 is
    // built from totalisers.
    TFilhos totalizadores(Abrir(QStringLiteral(
                              "select rzd.rz_id, rzd.cod_totalizador, rzd.vr_acumulado from ecf_rz_det rzd "
                              "where abs(rzd.vr_acumulado) >= 0.0001 and exists (select 1 from "
                              "tbl_tmp_sped_cupons c where c.rz_id = rzd.rz_id) order by 1, 2")),
                          "rz_id");
    // The profile decides the detail: A lists every coupon with its items, B gives the items of
    // the day under each totaliser, and any other has just the totalisers and C490.
    const bool perfilA = FEmpresa.Perfil == u"A";
    const bool perfilB = FEmpresa.Perfil == u"B";
    // The day's items by taxation and rate, read once for every reduction:
    // each totaliser of C420 takes the rows of its own taxation below.
    std::unique_ptr<TFilhos> itensDoDia;
    // Created for profile B alone and null otherwise; the callback of the totalisers returns
    // before reaching it for the other profiles. It takes the items of the whole reduction, from
    // which each totaliser picks its own.
    if (perfilB)
        itensDoDia = std::make_unique<TFilhos>(
            Abrir(QStringLiteral(
                "select n.rz_id, ni.tributacao, ni.npercicms, p.acodproduto, p.aunidade, "
                "sum(ni.nqtde) qtde_acumulada, sum(ni.vr_liq) vr_liq_acum, sum(ni.vr_pis) vr_pis_acum, "
                "sum(ni.vr_cofins) vr_cofins_acum from notas_items ni "
                "inner join tbl_tmp_sped_cupons c on (c.id = ni.nota_id) "
                "inner join notas n on (n.id = ni.nota_id) "
                "inner join produtos p on (p.acodempresa = n.acodempresa and p.acodproduto = ni.acodproduto) "
                "where n.astatus in ('E','T') and ni.astatus = 'E' "
                "group by 1, 2, 3, 4, 5 order by 1, 4, 5")),
            "rz_id");
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& e = *q;
        Escrever(QStringLiteral("C400"),
                 {QStringLiteral("2D"), T(e, "modelo", 20), T(e, "num_serie", 21),
                  QString::number(Inteiro(e, "num_seq")).rightJustified(3, u'0')});
        reducoes.ParaCada(Inteiro(e, "id"), [&](IConsulta& z) {
            Notificar(QString::fromUtf8("Gerando o registro C405: REDUÇÃO Z (Código 02 e 2D)"));
            Escrever(QStringLiteral("C405"),
                     {D(z, "dt_mov"), QString::number(Inteiro(z, "cont_reinicio_op")).rightJustified(3, u'0'),
                      QString::number(Inteiro(z, "cont_reducao_z")).rightJustified(6, u'0'),
                      QString::number(Inteiro(z, "cont_ordem_op")).rightJustified(6, u'0'), V(z, "vr_gt"),
                      V(z, "vr_venda_bruta_dia")});
            const int rz = Inteiro(z, "id");
            Notificar(QString::fromUtf8(
                "Gerando o registro C420: Registro dos totalizadores parciais da Redução Z (COD 02 e 2D)."));
            totalizadores.ParaCada(rz, [&](IConsulta& t) {
                const QString codigo = Texto(t, "cod_totalizador").trimmed();
                // Tells the numbered totalisers from the others: "01T1800" starts with the number
                // 01, which has a field of its own, while "F1" does not convert and leaves that
                // field blank.
                bool numerado = false;
                codigo.left(2).toInt(&numerado);
                Escrever(QStringLiteral("C420"), {Campo(codigo, 7), V(t, "vr_acumulado"),
                                                  numerado ? codigo.left(2) : QString(), QString()});
                if (!perfilB)
                    return;
                Notificar(QString::fromUtf8(
                    "Gerando o registro C425 - Resumo de itens do Movimento Diário (código 02 e 2D)"));
                itensDoDia->ParaCada(rz, [&](IConsulta& i) {
                    // The same rows are walked again for each totaliser, and the ones outside its
                    // taxation and rate are passed over.
                    if (!SPED::TotalizadorAbrange(codigo, Texto(i, "tributacao").trimmed(), Numero(i, "npercicms")))
                        return;
                    Escrever(QStringLiteral("C425"),
                             {T(i, "acodproduto", 60), N(i, "qtde_acumulada", 3), T(i, "aunidade", 6),
                              V(i, "vr_liq_acum"), V(i, "vr_pis_acum"), V(i, "vr_cofins_acum")});
                });
            });
            if (perfilA)
                cupons.ParaCada(rz, [&](IConsulta& c) {
                    // Text comparison of two-digit codes: 00 and 01 are regular, 02 is cancelled.
                    const bool regular = Texto(c, "cod_sit") < u"02";
                    QStringList campos = {T(c, "cod_mod", 2), T(c, "cod_sit", 2),
                                          QString::number(Inteiro(c, "num_doc")).rightJustified(6, u'0')};
                    // Both branches add six fields, so C460 has nine in either case; a cancelled
                    // coupon is known by its model, situation and number alone.
                    if (regular)
                        campos << D(c, "dt_doc") << V(c, "vr_doc") << V(c, "vr_pis") << V(c, "vr_cofins")
                               << Digitos(Texto(c, "cpf_cnpj")).left(14) << T(c, "nom_adq", 60);
                    else
                        campos << QStringList(6, QString());
                    Escrever(QStringLiteral("C460"), campos);
                    if (!regular)
                        return;
                    itens.ParaCada(Inteiro(c, "id"), [&](IConsulta& i) {
                        // A line cancelled as a whole has both quantities equal, as the staging
                        // sets them, so 2 less 2 gives 0 and it is skipped. The small margin
                        // absorbs what a double leaves over.
                        if (Numero(i, "quant") - Numero(i, "quant_canc") <= 0.001)
                            return;
                        Escrever(QStringLiteral("C470"),
                                 {T(i, "cod_prod", 60), N(i, "quant", 3), N(i, "quant_canc", 3), T(i, "unidade", 6),
                                  V(i, "vr_item"), T(i, "cst_icms", 3), CFOP(i, "cfop").left(4), N(i, "aliq_icms", 2),
                                  V(i, "vr_pis"), V(i, "vr_cofins")});
                    });
                });
            // The day's analytic records from its coupons' lines; coupons
            // saved without lines are told by the reduction's own totalisers.
            TGruposAnaliticos analiticos;
            // The totalisers are a second choice for the whole reduction, used only when no coupon
            // of it gave a group. Taking both would tell the same sales twice.
            grupos.ParaCada(rz, [&](IConsulta& g) { Acumular(analiticos, g); });
            if (analiticos.isEmpty())
                totalizadores.ParaCada(rz, [&](IConsulta& t) {
                    TGrupoAnalitico g;
                    if (GrupoDoTotalizador(Texto(t, "cod_totalizador").trimmed(), Dinheiro(t, "vr_acumulado"), g))
                        Acumular(analiticos, g);
                });
            if (analiticos.isEmpty())
                Pendencia(QString::fromUtf8("Redução Z %1 (ECF %2)")
                              .arg(QString::number(Inteiro(z, "cont_reducao_z")), Texto(e, "num_serie").trimmed()),
                          ToQDate(DataHora(z, "dt_mov")), QStringLiteral("C490"),
                          QString::fromUtf8("Redução Z sem registro analítico (C490): seus cupons não têm itens e "
                                            "ela não tem totalizadores de venda."));
            // This is the one place where the coupons' tax enters the settlement. C420, C425, C460
            // and C470 show the same sales in other ways and add nothing. The tax of each group is
            // already in whole cents.
            for (const TGrupoAnalitico& g : std::as_const(analiticos)) {
                Escrever(QStringLiteral("C490"), g.Campos());
                FTotalDebitos += g.ICMS;
            }
        });
    }
}

// Tells each CF-e for profile A, with its analytic lines; the other profiles get the daily summary
// of GerarRegistroC860. The sources for C850 are the item lines and, for a receipt saved without
// them, its own totals.
void TGeradorArquivoSPED_0203::GerarRegistroC800() {
    Notificar(QString::fromUtf8("Gerando o registro C800 - Cupom Fiscal Eletrônico (CF-e-SAT) (59)"));
    IConsultaPtr q = Abrir(QStringLiteral("select * from tbl_tmp_sped_cfe order by id"));
    q->Open();
    TFilhos grupos(Abrir(QStringLiteral("select ni.nota_id, ni.cst, ni.cfop, ni.npercicms, %1 from notas_items ni "
                                        "inner join tbl_tmp_sped_cfe c on (c.id = ni.nota_id) "
                                        "where c.cod_sit in ('00','01') and ni.astatus = 'E' "
                                        "group by 1, 2, 3, 4 order by 1, 2, 3, 4")
                             .arg(SomasAnaliticas())),
                   "nota_id");
    // Holds only receipts without a regular item, and the query above only those with one, so a
    // receipt finds its groups in one of the two and is not told twice.
    TFilhos totais(Abrir(TotaisSemItens("tbl_tmp_sped_cfe")), "id");
    // When this option is on, the PIS and COFINS fields are left blank rather than sent with an
    // amount.
    const bool contribuicoes = Ligado("sped.documentos.cfe_efd_informada");
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& c = *q;
        // A receipt booked after its period (COD_SIT 01) is told whole with
        // its analytic records, but E110 leaves its tax out, as it does a
        // late note's: the tax is paid apart.
        const bool extemporaneo = Texto(c, "cod_sit") == u"01";
        // Situation 01 is regular in form but not in tax: it gets the full line and its C850
        // lines, and only the two additions to FTotalDebitos are skipped.
        const bool regular = Texto(c, "cod_sit") == u"00" || extemporaneo;
        // CHV_CFE is required of every receipt, cancelled ones too.
        const QString chaveCFe = Texto(c, "chave_acesso").trimmed();
        if (chaveCFe.isEmpty() || !ChaveAcessoValida(chaveCFe))
            Pendencia(QString::fromUtf8("CF-e %1 (SAT %2)").arg(Texto(c, "documento"), Texto(c, "num_serie_sat")),
                      ToQDate(DataHora(c, "dt_emissao")), QStringLiteral("C800"),
                      chaveCFe.isEmpty() ? QString::fromUtf8("Chave de acesso não informada.")
                                         : QString::fromUtf8("Chave de acesso %1 inválida: não tem 44 dígitos ou o "
                                                             "dígito verificador não confere.")
                                               .arg(chaveCFe));
        QStringList campos = {T(c, "modelo", 2), T(c, "cod_sit", 2), T(c, "documento", 6)};
        // Both branches add thirteen fields to the first three. A cancelled receipt still names
        // its SAT equipment and its key, at the same places as a regular one, with blanks around
        // them.
        if (regular) {
            auto pc = [&](const char* k) { return contribuicoes ? QString() : V(c, k); };
            campos << D(c, "dt_emissao") << V(c, "vr_contabil") << pc("vr_pis") << pc("vr_cofins")
                   << Digitos(Texto(c, "cpf_cnpj")).left(14) << T(c, "num_serie_sat", 9) << T(c, "chave_acesso", 44)
                   << V(c, "vr_desc") << V(c, "vr_merc") << V(c, "vr_outras_desp") << V(c, "vr_icms")
                   << pc("vr_pis_st") << pc("vr_cofins_st");
        } else {
            campos << QString() << QString() << QString() << QString() << QString() << T(c, "num_serie_sat", 9)
                   << T(c, "chave_acesso", 44) << QStringList(6, QString());
        }
        Escrever(QStringLiteral("C800"), campos);
        if (!regular)
            continue;
        const QString documento =
            QString::fromUtf8("CF-e %1 (SAT %2)").arg(Texto(c, "documento"), Texto(c, "num_serie_sat"));
        // Set by either source below; still false after both, it means that the receipt has no
        // analytic line, which is reported.
        bool analitico = false;
        grupos.ParaCada(Inteiro(c, "id"), [&](IConsulta& g) {
            analitico = true;
            if (T(g, "cst", 3).trimmed().isEmpty() || CFOP(g, "cfop").size() != 4)
                Pendencia(documento, ToQDate(DataHora(c, "dt_emissao")), QStringLiteral("C850"),
                          QString::fromUtf8("Item sem CST do ICMS ou com CFOP \"%1\" inválido (CST \"%2\").")
                              .arg(Texto(g, "cfop").trimmed(), T(g, "cst", 3)));
            Escrever(QStringLiteral("C850"), Analitico(g, false));
            // A regular receipt with 18,00 of ICMS raises the debits by 18,00; a late one writes
            // the same C850 line and leaves them as they were.
            if (!extemporaneo)
                FTotalDebitos += Centavos(Dinheiro(g, "vr_icms"));
        });
        // A receipt saved without lines is told by its own totals.
        totais.ParaCada(Inteiro(c, "id"), [&](IConsulta& t) {
            for (const TGrupoAnalitico& g : GruposDaNota(t)) {
                analitico = true;
                Escrever(QStringLiteral("C850"), g.Campos());
                if (!extemporaneo)
                    FTotalDebitos += g.ICMS;
            }
        });
        // Reached by receipts whose totals GruposDaNota could not classify, and by those that
        // neither query returned.
        if (!analitico)
            Pendencia(documento, ToQDate(DataHora(c, "dt_emissao")), QStringLiteral("C850"), SemAnalitico("C850"));
    }
}

// Sums the CF-e up by SAT equipment and day: C860 with the range of numbers, and C890 with the
// groups of all its receipts in force. Each reason for leaving a receipt out of the sums is
// reported, so the user can tell what a summary lacks.
void TGeradorArquivoSPED_0203::GerarRegistroC860() {
    Notificar(QStringLiteral("Gerando o Registro C860 (Identificação do equipamento SAT-CF-e)"));
    // The range takes the numbers of every staged receipt, cancelled and late ones included, while
    // C890 sums situation 00 alone.
    IConsultaPtr q = Abrir(QStringLiteral(
        "select c.num_serie_sat, cast(c.dt_emissao as date) dia, min(c.documento) doc_ini, max(c.documento) doc_fin "
        "from tbl_tmp_sped_cfe c group by 1, 2 order by 1, 2"));
    q->Open();
    // The receipts saved without lines, by equipment and day, told by their own totals.
    IConsultaPtr semItens = Abrir(TotaisSemItens("tbl_tmp_sped_cfe").replace(
        QStringLiteral("select n.id,"), QStringLiteral("select n.documento, c.num_serie_sat, "
                                                       "cast(c.dt_emissao as date) dia, n.id,")));
    // Opened once and walked from the start for each summary below, where the rows of its own
    // equipment and day are picked out.
    semItens->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        IConsulta& r = *q;
        // Trimmed here, and the statements below trim and coalesce the column in the same way, so
        // receipts with a missing equipment number are still found by comparing with an empty
        // text.
        const QString sat = Texto(r, "num_serie_sat").trimmed();
        const QDate dia = ToQDate(DataHora(r, "dia"));
        // NR_SAT is required: each receipt of a summary without it is named.
        if (sat.isEmpty()) {
            IConsultaPtr c = Abrir(QStringLiteral(
                                       "select documento from tbl_tmp_sped_cfe where trim(coalesce(num_serie_sat, '')) = '' "
                                       "and cast(dt_emissao as date) = :dia order by documento"),
                                   false);
            c->ParamByName(QStringLiteral("dia")).SetAsDateTime(DataHora(r, "dia"));
            c->Open();
            for (c->First(); !c->Eof(); c->Next())
                Pendencia(QString::fromUtf8("CF-e %1 (SAT )").arg(Texto(*c, "documento")), dia,
                          QStringLiteral("C860"),
                          QString::fromUtf8("CF-e sem o número de série do equipamento SAT (NR_SAT)."));
        }
        Escrever(QStringLiteral("C860"), {QStringLiteral("59"), T(r, "num_serie_sat", 9), D(r, "dia"),
                                          T(r, "doc_ini", 6), T(r, "doc_fin", 6)});
        // Rows go through Acumular instead of straight to the file, because receipts without lines
        // may add to the same CST, CFOP and rate further down, and each such triple should give
        // one C890.
        IConsultaPtr g = Abrir(QStringLiteral("select ni.cst, ni.cfop, ni.npercicms, %1 from notas_items ni "
                                              "inner join tbl_tmp_sped_cfe c on (c.id = ni.nota_id) "
                                              "where c.cod_sit = '00' and ni.astatus = 'E' "
                                              "and coalesce(trim(c.num_serie_sat), '') = :sat "
                                              "and cast(c.dt_emissao as date) = :dia "
                                              "group by 1, 2, 3 order by 1, 2, 3")
                                   .arg(SomasAnaliticas()),
                               false);
        g->ParamByName(QStringLiteral("sat")).SetAsString(sat);
        g->ParamByName(QStringLiteral("dia")).SetAsDateTime(DataHora(r, "dia"));
        g->Open();
        TGruposAnaliticos analiticos;
        for (g->First(); !g->Eof(); g->Next())
            Acumular(analiticos, *g);
        // Remembers that a receipt of this day was reported already, so that the summary is not
        // reported a second time for being empty.
        bool recusado = false;
        for (semItens->First(); !semItens->Eof(); semItens->Next()) {
            IConsulta& t = *semItens;
            // Limits the rows to this summary and to situation 00. A late receipt without lines is
            // passed over here and named among the late ones below.
            if (Texto(t, "num_serie_sat").trimmed() != sat || ToQDate(DataHora(t, "dia")) != dia ||
                Texto(t, "cod_sit") != u"00")
                continue;
            const QList<TGrupoAnalitico> grupos = GruposDaNota(t);
            if (grupos.isEmpty()) {
                recusado = true;
                Pendencia(QString::fromUtf8("CF-e %1 (SAT %2)").arg(Texto(t, "documento"), sat), dia,
                          QStringLiteral("C890"), SemAnalitico("C890"));
            }
            for (const TGrupoAnalitico& x : grupos)
                Acumular(analiticos, x);
        }
        // The day's summary has no situation of its own to tell a receipt
        // booked after its period: its number stays in the range, as a
        // cancelled one's does, its amounts and tax stay out of C890 and of
        // E110 (the tax is paid apart, as that of a late C800), and the check
        // names it.
        IConsultaPtr tardios = Abrir(QStringLiteral(
                                         "select documento from tbl_tmp_sped_cfe where cod_sit = '01' "
                                         "and coalesce(trim(num_serie_sat), '') = :sat "
                                         "and cast(dt_emissao as date) = :dia order by documento"),
                                     false);
        // The same equipment and day as the groups above, but situation 01: between them,
        // cancelled receipts are the ones left that appear in the range alone.
        tardios->ParamByName(QStringLiteral("sat")).SetAsString(sat);
        tardios->ParamByName(QStringLiteral("dia")).SetAsDateTime(DataHora(r, "dia"));
        tardios->Open();
        for (tardios->First(); !tardios->Eof(); tardios->Next()) {
            const QString cfe = QString::fromUtf8("CF-e %1 (SAT %2)").arg(Texto(*tardios, "documento"), sat);
            Pendencia(cfe, dia, QStringLiteral("C890"),
                      QString::fromUtf8("%1: escrituração fora do período, e o resumo do equipamento SAT (C860) "
                                        "não distingue documento extemporâneo; seus valores ficam fora do C890 e da "
                                        "apuração, e seu ICMS é recolhido em separado.")
                          .arg(cfe));
        }
        // A day of cancelled receipts only still needs its summary's analytic record.
        if (analiticos.isEmpty() && !recusado)
            Pendencia(QString::fromUtf8("CF-e %1 a %2 (SAT %3)").arg(Texto(r, "doc_ini"), Texto(r, "doc_fin"), sat),
                      dia, QStringLiteral("C890"),
                      QString::fromUtf8("Resumo do equipamento SAT sem registro analítico (C890): nenhum CF-e "
                                        "regular no dia."));
        // The receipts' tax is settled in E110 like that of any other sale.
        for (const TGrupoAnalitico& x : std::as_const(analiticos)) {
            // Written at the end, when both sources have been added up, and sorted by CST, CFOP
            // and rate as the map keeps them.
            Escrever(QStringLiteral("C890"), x.Campos());
            FTotalDebitos += x.ICMS;
        }
    }
}

// ---------------------------------------------------------------- blocks D and E

void TGeradorArquivoSPED_0203::GerarBlocoD() {
    // The transport documents are all services the company took, so their tax goes to the credits,
    // and block D must run before block E settles them.
    Notificar(QStringLiteral("Gerando o registro D001: Abertura do bloco D"));
    IConsultaPtr q = Abrir(QStringLiteral("select * from tbl_tmp_sped_cte order by id"));
    q->Open();
    // Decided before the first line, as D001 has to say whether anything follows. D001 and D990
    // are written in either case.
    const bool comDados = Ligado("sped.documentos.cte") && !q->IsEmpty();
    Escrever(QStringLiteral("D001"), {comDados ? QStringLiteral("0") : QStringLiteral("1")});
    if (comDados) {
        // Grouped by the document's own CST, CFOP and rate, and sorted by id first, as TFilhos
        // needs.
        TFilhos grupos(Abrir(QStringLiteral(
                           "select ct.id, ct.cst, ct.cfop, ct.aliquota_icms, sum(ct.vr_total) vr_operacao, "
                           "sum(ct.vr_base_calculo) vr_base_icms, sum(ct.vr_icms) vr_icms from conhecimento_transp ct "
                           "inner join tbl_tmp_sped_cte t on (t.id = ct.id) group by 1, 2, 3, 4 order by 1, 2, 3, 4")),
                       "id");
        for (q->First(); !q->Eof(); q->Next()) {
            IConsulta& c = *q;
            Notificar(QStringLiteral("Gerando o registro D100 - Nota fiscal: %1 - %2 - %3 - %4 - %5")
                          .arg(Texto(c, "documento"), Texto(c, "tipo"), Texto(c, "cod_part"), Texto(c, "modelo"),
                               Texto(c, "serie")));
            // Only 00 is regular; 01 is named separately where it is treated alike, namely for the
            // date of service and for the analytic record with its credit.
            const bool regular = Texto(c, "cod_sit") == u"00";
            Escrever(QStringLiteral("D100"),
                     {T(c, "tipo", 1), T(c, "e_emitente", 1), T(c, "cod_part", 60), T(c, "modelo", 2),
                      T(c, "cod_sit", 2), T(c, "serie", 4), T(c, "sub_serie", 3), T(c, "documento", 9),
                      T(c, "chave_acesso", 44), D(c, "dt_emissao"),
                      regular || T(c, "cod_sit", 2) == u"01" ? D(c, "dt_prest_servico") : QString(),
                      T(c, "tipo_cte", 1), T(c, "chave_acesso_ref", 44), V(c, "vr_total"), V(c, "vr_desc"),
                      T(c, "frete", 1), V(c, "vr_servico"), V(c, "vr_bc_icms"), V(c, "vr_icms"), V(c, "vr_nao_trib"),
                      T(c, "cod_inf", 6), T(c, "cod_cta", 60), T(c, "cod_munic_orig", 7), T(c, "cod_munic_dest", 7)});
            // A cancelled, denied or voided document has no analytic record
            // and credits nothing.
            if (!regular && T(c, "cod_sit", 2) != u"01")
                continue;
            Notificar(QString::fromUtf8("Gerando o registro D190 - Notas Fiscais de Serviço de Transporte (Código 07) "
                                        "e demais documentos"));
            grupos.ParaCada(Inteiro(c, "id"), [&](IConsulta& g) {
                // A tax situation of two digits lacks the origin in front and gets a zero: "00"
                // becomes "000". An empty one becomes "000" too.
                const QString cst = Digitos(Texto(g, "cst"));
                Escrever(QStringLiteral("D190"),
                         {cst.size() < 3 ? cst.rightJustified(3, u'0') : cst, CFOP(g, "cfop").left(4),
                          N(g, "aliquota_icms", 2), V(g, "vr_operacao"), V(g, "vr_base_icms"), V(g, "vr_icms"),
                          QStringLiteral("0,00"), QString()});
                // Applies to documents of situation 01 as well: a late entry keeps its credit,
                // unlike a late exit, whose debit is left out.
                FTotalCreditos += Centavos(Dinheiro(g, "vr_icms"));
            });
        }
    }
    Notificar(QStringLiteral("Gerando o registro D990 - Encerramento do bloco D"));
    Encerrar(QStringLiteral("D990"));
}

// Settles the tax that blocks C and D have added up, so it has to run after both. A record that
// adds to the totals later would miss E110 and the stored settlement.
void TGeradorArquivoSPED_0203::GerarBlocoE() {
    Notificar(QStringLiteral("Gerando o registro E001: Abertura do bloco E"));
    Escrever(QStringLiteral("E001"), {QStringLiteral("0")});
    Escrever(QStringLiteral("E100"), {Data(FInicio), Data(FFim)});
    Notificar(QString::fromUtf8("Gerando o registro E110 - Apuração do icms – operações próprias."));
    // The credit brought forward is read before GuardarApuracao stores this period's row, and it
    // goes both into the settlement and into the line.
    const Currency anterior = CredorAnterior();
    const TApuracaoICMS a = TApuracaoICMS::Calcular(FTotalDebitos, FTotalCreditos, anterior);
    const QString zero = QStringLiteral("0,00");
    // The fields sent as "0,00" are adjustments and other amounts the run does not compute.
    // Balance, tax to pay and credit to carry come from Calcular, where either the first two or
    // the last can be above zero, never all three.
    Escrever(QStringLiteral("E110"), {Valor(FTotalDebitos), zero, zero, zero, Valor(FTotalCreditos), zero, zero, zero,
                                      Valor(anterior), Valor(a.SaldoApurado), zero, Valor(a.Recolher),
                                      Valor(a.SaldoCredorTransportar), zero});
    // Stored for a check too, whose rollback then undoes it. In a real run it becomes final with
    // the commit that follows the saved file.
    GuardarApuracao(anterior, a);
    // The obligations add up to the tax to pay: none when there is nothing to pay.
    if (a.Recolher > Currency()) {
        Notificar(QString::fromUtf8("Gerando o registro E116: Obrigações do ICMS recolhido ou a recolher – operações "
                                    "próprias."));
        // The whole tax goes into one obligation, so its amount equals the tax to pay in E110
        // without any splitting. The last day of the period serves as the date, and its month as
        // the reference.
        Escrever(QStringLiteral("E116"), {QStringLiteral("000"), Valor(a.Recolher), Data(FFim),
                                          Campo(FEmpresa.CodReceita), QString(), QString(), QString(), QString(),
                                          MesAno(FFim)});
    }
    Notificar(QStringLiteral("Gerando o registro E990 - Encerramento do bloco E"));
    Encerrar(QStringLiteral("E990"));
}

// ---------------------------------------------------------------- blocks H, 1 and 9

void TGeradorArquivoSPED_0203::GerarBlocoH() {
    // Tells the inventory staged by PrepararDados, if the caller asked for one. H001 and H990 are
    // always written, so a period without an inventory has a block of two lines.
    Notificar(QStringLiteral("Gerando o registro H001 - Abertura do bloco H"));
    const bool informar = FParametros->GetBooleanDef(QStringLiteral("sped.inventario.informar"), false);
    IConsultaPtr h = Abrir(QStringLiteral("select id, data, motivo, valor from tbl_tmp_sped_inventario"));
    h->Open();
    // Two tests, since an inventory can be asked for and still have no staged item, in which case
    // it has no row and the block opens as empty.
    const bool comDados = informar && !h->IsEmpty();
    Escrever(QStringLiteral("H001"), {comDados ? QStringLiteral("0") : QStringLiteral("1")});
    if (comDados) {
        Notificar(QString::fromUtf8("Gerando o registro H005 - Totais do inventário"));
        Escrever(QStringLiteral("H005"), {D(*h, "data"), V(*h, "valor"), T(*h, "motivo", 2)});
        Notificar(QString::fromUtf8("Gerando o registro H010 - Inventário"));
        // The item total is worked out again from quantity and cost, the same product that was
        // summed for H005, but each line is rounded when it is shown.
        IConsultaPtr q = Abrir(QStringLiteral(
            "select ii.codigo, ii.unidade, ii.quant, ii.vr_unit, cast(ii.vr_unit * ii.quant as numeric(18,4)) "
            "vr_total_item, ii.ind_prop, ii.cod_part, ii.txt_compl, ii.cod_cta from tbl_tmp_sped_inventario_items ii "
            "order by ii.codigo"));
        q->Open();
        for (q->First(); !q->Eof(); q->Next()) {
            IConsulta& i = *q;
            // The total of the item goes out twice, as its value and again in the last field. The
            // cost keeps six decimals, as a unit price of a few cents would lose too much with
            // two.
            Escrever(QStringLiteral("H010"), {T(i, "codigo", 60), T(i, "unidade", 6), N(i, "quant", 3),
                                              N(i, "vr_unit", 6), V(i, "vr_total_item"), T(i, "ind_prop", 1),
                                              T(i, "cod_part", 60), T(i, "txt_compl"), T(i, "cod_cta", 60),
                                              V(i, "vr_total_item")});
        }
    }
    Notificar(QStringLiteral("Gerando o registro H990 - Encerramento do bloco H"));
    Encerrar(QStringLiteral("H990"));
}

void TGeradorArquivoSPED_0203::GerarBloco1() {
    Notificar(QStringLiteral("Gerando o registro 1001: Abertura do bloco 1"));
    Escrever(QStringLiteral("1001"), {QStringLiteral("0")});
    auto sn = [&](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    const QString n = QStringLiteral("N");
    // The answers go by position, with the card sales in the seventh. All the others are a fixed
    // "N", since the run writes none of the records they announce.
    QStringList c = {n, n, n, n, n, n, sn(FVendasCartao), n, n};
    // The later fields are added only in the layouts that have them, the oldest first. The two
    // conditions must stay in this order, as the second group of fields stands after the first.
    if (Vigente(QStringLiteral("1010.IND_GIAF"), FDataInicio))
        c << sn(Ligado("sped.possui_info_giaf1")) << sn(Ligado("sped.possui_info_giaf3"))
          << sn(Ligado("sped.possui_info_giaf4"));
    if (Vigente(QStringLiteral("1010.IND_REST_RESSARC_COMPL_ICMS"), FDataInicio))
        c << sn(Ligado("sped.possui_info_consolidadas_saldo"));
    Escrever(QStringLiteral("1010"), c);
    // Record 1600 (card sales) left the layout in 2022; the system keeps no
    // card totals to fill it with, so it is written in no period.
    Notificar(QStringLiteral("Gerando o registro 1990 - Encerramento do bloco 1"));
    Encerrar(QStringLiteral("1990"));
}

// Counts what the other blocks wrote and closes the file. The last lines count lines that are not
// written yet, themselves included, so the additions below depend on the exact number and order of
// the calls.
void TGeradorArquivoSPED_0203::GerarBloco9() {
    Notificar(QStringLiteral("Gerando o registro 9001: Abertura do bloco 9"));
    Escrever(QStringLiteral("9001"), {QStringLiteral("0")});
    Notificar(QStringLiteral("Gerando o registro 9900 - Registros do arquivo."));
    // Only the records the file holds: the validation program refuses a
    // 9900 line for a record of no line and for one outside the layout.
    const int antes = FLinhas.size();
    // Walks a fixed list, not the counters, so the lines come in the order of the layout. A record
    // the generator learns to write must be added to that list, or it gets no 9900 line. The
    // records 9900, 9990 and 9999 are not in it and are counted by hand below.
    for (const char* r : RegistrosContados) {
        const int n = FContadores.value(QLatin1String(r));
        if (n > 0)
            Escrever(QStringLiteral("9900"), {QLatin1String(r), QString::number(n)});
    }
    // The + 3 stands for the lines of 9900, 9990 and 9999 themselves, still to come. With 40 kinds
    // of record listed in the loop there are 43 lines of 9900 in all.
    const int linhas9900 = FLinhas.size() - antes + 3;
    Escrever(QStringLiteral("9900"), {QStringLiteral("9900"), QString::number(linhas9900)});
    Escrever(QStringLiteral("9900"), {QStringLiteral("9990"), QStringLiteral("1")});
    Escrever(QStringLiteral("9900"), {QStringLiteral("9999"), QStringLiteral("1")});
    Notificar(QStringLiteral("Gerando o registro 9990 - Encerramento do bloco 9"));
    // The + 2 adds 9990 itself and 9999, which belongs to block 9 as well: one line of 9001 and 43
    // of 9900 give 44, so the field says 46.
    Escrever(QStringLiteral("9990"), {QString::number(ContadorBloco(u'9') + 2)});
    Notificar(QStringLiteral("Gerando o registro 9999 - Encerramento do Arquivo Digital"));
    // The total of the file includes this line. It has to be the last one written, and nothing may
    // be removed from FLinhas afterwards.
    Escrever(QStringLiteral("9999"), {QString::number(FLinhas.size() + 1)});
}
