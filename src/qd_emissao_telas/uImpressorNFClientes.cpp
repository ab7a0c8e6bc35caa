// The two customers' model-1 layouts: the standard sequence (printer, reprint
// question, header, pages, form counter, note row) on forms 11 by 16 inches
// whose fields sit at fixed lines and columns, the whole page condensed.
// One description of the places serves both; they differ only in it.
#include "uFormularioNota.h"
#include "uImpressorNF.h"

#include <Classes.h>
#include <DB.h>
#include <Dinheiro.h>
#include <Math.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmSequencias.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreLogger.h>
#include <uImpressoraRaw.h>
#include <ztFunc.h>

#include <QList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace uImpressorNFClientes_impl {

struct TPos {
    int L = -1;  // -1: the layout does not print it
    int C = 0;
};

// Where each layout puts its fields; lines before DeltaY.
struct TLayoutCliente {
    char TamanhoForm;       // ESC C: lines a form
    int ServicosPorPagina;
    bool NumeroDezCPP;      // the note number in 10 pitch
    TPos Numero, XEntrada, XSaida, Folhas, NatOpe, CFOP, Nome, Documento, Emissao, Endereco, Bairro, CEP, EntSai,
        Cidade, Fone, UF, IE, Hora;
    int DuplicatasCol[6];   // number, due date, amount of the first, then of the second
    int ExtensoLinha;       // and the line after it
    int ItensLinha;
    int ItemCodigo, ItemDescricao, ItemST, ItemUnidade, ItemQtde, ItemPreco, ItemTotal, ItemICMS;
    int ServLinha;
    int ServCodigo, ServUnidade, ServQtde, ServDescricao, ServLargura, ServPreco, ServISS;  // -1: none
    TPos Totais[10];        // base, ICMS, ST base, ST, goods; freight, insurance, other, IPI, accounting
    int TotaisAsteriscos[5];
    TPos Transp[7];         // name, freight, CNPJ; address, city, state, registration
    int VolumesLinha;
    int VolumesCol[4];
    int VolumesAsteriscosCol[4];
    TPos Pedido, Vendedor, Desconto, Obs;
    int ObsLargura;
    TPos Data, NumeroRodape;
};

const TLayoutCliente Dravonel = {
    96, 11, false,
    {4, 123}, {5, 102}, {5, 88}, {5, 123}, {11, 0}, {11, 40}, {14, 0}, {14, 90}, {14, 120}, {16, 0}, {16, 70},
    {16, 100}, {16, 120}, {18, 0}, {18, 55}, {18, 77}, {18, 90}, {18, 120},
    {0, 23, 50, 69, 91, 117}, 25,
    30, 0, 10, 65, 72, 70, 90, 108, 126,
    51, 0, -1, 78, 10, 68, 88, 105,
    {{66, 5}, {66, 30}, {66, 55}, {66, 85}, {66, 110}, {68, 5}, {68, 30}, {68, 55}, {68, 85}, {68, 110}},
    {10, 35, 60, 88, 115},
    {{71, 0}, {71, 78}, {71, 107}, {73, 0}, {73, 82}, {73, 100}, {73, 107}},
    75, {5, 25, 100, 120}, {0, 20, 90, 105},
    {78, 0}, {79, 0}, {80, 0}, {81, 0}, 70,
    {84, 100}, {93, 117},
};

const TLayoutCliente Solquime = {
    88, 1, true,
    {3, 67}, {3, 97}, {3, 84}, {4, 120}, {10, 2}, {10, 46}, {13, 2}, {13, 84}, {13, 120}, {15, 2}, {15, 80},
    {15, 103}, {15, 120}, {17, 2}, {17, 40}, {17, 79}, {17, 84}, {17, 120},
    {3, 17, 33, 47, 62, 77}, 23,
    29, 2, 17, 70, 81, 81, 91, 105, 114,
    50, -1, 2, 11, 24, 80, 120, -1,
    {{56, 3}, {56, 32}, {56, 57}, {56, 88}, {56, 111}, {58, 3}, {58, 32}, {58, 57}, {58, 88}, {58, 111}},
    {3, 32, 57, 88, 111},
    {{61, 2}, {61, 79}, {61, 107}, {63, 8}, {63, 72}, {63, 100}, {63, 120}},
    65, {6, 20, 98, 120}, {6, 20, 98, 120},
    {-1, 0}, {68, 3}, {69, 3}, {71, 3}, 60,
    {74, 98}, {83, 70},
};

const int ItensPorPagina = 18;
const int LinhasObservacao = 6;
const QByteArray CondensadoCli("\x1bP\x0f");
const QByteArray DezCPPCli("\x1bP\x12");
const QString AsteriscosCli = QStringLiteral("*********");
const QString FormatoDinheiroCli = QStringLiteral(",0.00");
const QString FormatoPrecoCli = QStringLiteral("#,###,##0.00#");

QString SqlItensCli(bool Servicos) {
    // The note's own company's product, as in the standard layout: a code
    // another company also uses would otherwise print the line twice.
    return QStringLiteral(
               "select i.*, p.adescricao, p.aunidade, p.asituacaotrib, p.nobs_nota, p.tipoproduto, p.niss, "
               "p.nfatorreducao_compra, p.adescricao_fiscal, p.class_fiscal, p.nprecocompra from notas_items i "
               "inner join notas n on (n.id = i.nota_id) "
               "inner join produtos p   on (i.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) "
               "where i.nota_id = :id and p.tipoproduto ") +
           (Servicos ? QStringLiteral("in ('") : QStringLiteral("not in ('")) + QStringLiteral("2','3') order by item_id");
}

QString TxCli(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString(); }
double NrCli(TDataSet& D, const char* Campo) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? 0.0 : f.AsFloat();
}
Currency DinCli(TDataSet& D, const char* Campo) {
    TField& f = D.FieldByName(QLatin1String(Campo));
    return f.IsNull() ? Currency() : f.AsCurrency();
}
bool ZeroCli(double V, double Tolerancia) { return std::fabs(V) <= Tolerancia; }
QString EsquerdaCli(const QString& S, int Largura) { return PadRChar(S, Largura, u' '); }
QString DireitaCli(const QString& S, int Largura) { return PadL(S, Largura); }

IConsultaPtr AbrirConsultaCli(const QString& Sql, int NotaId) {
    IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    q->Open();
    return q;
}

}  // namespace uImpressorNFClientes_impl

using namespace uImpressorNFClientes_impl;

// One print of one note in one of the two layouts.
class TImpressorNF::TImpressaoCliente {
public:
    TImpressaoCliente(TImpressorNF& Impressor, const TLayoutCliente& Layout, int NotaId, TDataSet& Cabecalho,
                      TDataSet& Itens, TDataSet& Servicos)
        : FImpressor(Impressor),
          FLayout(Layout),
          FNotaId(NotaId),
          FCab(Cabecalho),
          FItens(Itens),
          FServicos(Servicos),
          FDeltaY(GetLocalConfig().NotaConfig().DeltaY()),
          FDravonel(&Layout == &Dravonel) {}

    void Executar();

private:
    void Texto(int Linha, int Coluna, const QString& T) {
        if (Linha >= 0) PassthruTextOut(FDeltaY + Linha, Coluna, T, false);
    }
    void Texto(const TPos& P, const QString& T) { Texto(P.L, P.C, T); }
    int Paginas();
    void Pagina(int P, int N);
    void Cabecalho(int P, int N);
    void Duplicatas();
    void Extenso();
    void Itens();
    void Servicos(bool Ultima);
    void Totais(bool Ultima);
    void PedidoEVeiculo();
    void Transportadora();
    void Volumes(bool Ultima);
    void Rodape(bool Ultima);
    void Data(int Linha);
    bool Venda() const { return TCFOP::EhVenda(TxCli(FCab, "cfop").trimmed()); }
    // A description's lines on the page count's width; at least one.
    static QStringList Linhas(const QString& T) {
        QStringList l = Quebrar(T, 50);
        if (l.isEmpty()) l << QString();
        return l;
    }

    TImpressorNF& FImpressor;
    const TLayoutCliente& FLayout;
    int FNotaId;
    TDataSet& FCab;
    TDataSet& FItens;
    TDataSet& FServicos;
    const int FDeltaY;
    const bool FDravonel;
    bool FDataImpressa = false;
};

int TImpressorNF::TImpressaoCliente::Paginas() {
    int bens = 0, servicos = 0;
    for (FItens.First(); !FItens.Eof(); FItens.Next()) bens += int(Linhas(TxCli(FItens, "adescricao")).size());
    for (FServicos.First(); !FServicos.Eof(); FServicos.Next())
        servicos += int(Linhas(TxCli(FServicos, "descr_servico")).size());
    FItens.First();
    FServicos.First();
    const int k = FLayout.ServicosPorPagina;
    return qMax(1, qMax((bens + ItensPorPagina - 1) / ItensPorPagina, (servicos + k - 1) / k));
}

void TImpressorNF::TImpressaoCliente::Executar() {
    int formIni = 0, formFin = 0;
    FImpressor.ImprimirNaSessao(
        [&](TSequencias& Numeros) {
            const int paginas = Paginas();
            PassthruWrite(QByteArray("\x1b\x40"));
            PassthruWrite(QByteArray("\x1bx\x00", 3));
            PassthruWrite(QByteArray("\x1b\x30"));
            PassthruWrite(QByteArray("\x1b\x43") + FLayout.TamanhoForm);
            PassthruWrite(QByteArray("\x1bO"));
            PassthruWrite(CondensadoCli);
            SetPassthruRow(0);
            SetPassthruCol(1000);
            // One form number a page, no stamp.
            formIni = Numeros.ProximoNumero(QStringLiteral("ULT_FORM_NF"), 0) + 1;
            formFin = formIni - 1;
            for (int p = 1; p <= paginas; ++p) {
                formFin = Numeros.ProximoNumero(QStringLiteral("ULT_FORM_NF"), 1);
                Pagina(p, paginas);
            }
        },
        [&](IConnectionSession& Sessao) { FormularioNota::MarcarImpressa(Sessao, FNotaId, formIni, formFin); });
}

void TImpressorNF::TImpressaoCliente::Pagina(int P, int N) {
    FImpressor.ExibirStatus(Format(QStringLiteral("Aguarde, imprimindo... pagina %d/%d"), {P, N}));
    const bool ultima = P == N;
    FDataImpressa = false;
    Cabecalho(P, N);
    if (Venda()) Duplicatas();
    Extenso();
    Itens();
    Servicos(ultima);
    if (ultima && FDravonel) PedidoEVeiculo();
    Totais(ultima);
    Transportadora();
    Volumes(ultima);
    Rodape(ultima);
    if (!FDataImpressa) Data(FLayout.Data.L);
    if (FLayout.NumeroDezCPP) PassthruWrite(DezCPPCli);
    Texto(FLayout.NumeroRodape, TxCli(FCab, "documento"));
    if (FLayout.NumeroDezCPP) PassthruWrite(CondensadoCli);
}

void TImpressorNF::TImpressaoCliente::Cabecalho(int P, int N) {
    if (FLayout.NumeroDezCPP) PassthruWrite(DezCPPCli);
    Texto(FLayout.Numero, TxCli(FCab, "documento"));
    if (FLayout.NumeroDezCPP) PassthruWrite(CondensadoCli);
    Texto(TxCli(FCab, "tipo") == QStringLiteral("E") ? FLayout.XEntrada : FLayout.XSaida, QStringLiteral("X"));
    if (N > 1) Texto(FLayout.Folhas, QStringLiteral("FL: %1/%2").arg(P).arg(N));
    Texto(FLayout.NatOpe, TxCli(FCab, "adescnatope"));
    Texto(FLayout.CFOP, MascaraCFOP(TxCli(FCab, "cfop")));
    Texto(FLayout.Nome, TxCli(FCab, "arazaosocial"));
    const QString documento = MascaraDocumento(TxCli(FCab, "acgc"));
    if (!documento.isEmpty()) Texto(FLayout.Documento, documento);
    Texto(FLayout.Emissao, TextoData(FCab, "dvenda", QStringLiteral("dd/mm/yy")));
    Texto(FLayout.Endereco, TxCli(FCab, "aendereco"));
    Texto(FLayout.Bairro, TxCli(FCab, "abairro"));
    const QString cep = MascaraCEP(TxCli(FCab, "acep"));
    if (!cep.isEmpty()) Texto(FLayout.CEP, cep);
    Texto(FLayout.EntSai, TextoData(FCab, "dentsaid", QStringLiteral("dd/mm/yy")));
    Texto(FLayout.Cidade, TxCli(FCab, "acidade"));
    Texto(FLayout.Fone, TxCli(FCab, "afone"));
    Texto(FLayout.UF, TxCli(FCab, "auf"));
    Texto(FLayout.IE, TxCli(FCab, "acgf"));
    Texto(FLayout.Hora, TextoData(FCab, "dentsaid", QStringLiteral("hh:nn")));
}

// Two receivables a line from line 21, as many lines as they take.
void TImpressorNF::TImpressaoCliente::Duplicatas() {
    IConsultaPtr q = AbrirConsultaCli(SqlDuplicatas(), FNotaId);
    TDataSet& d = *q->GetDataSet();
    const int* c = FLayout.DuplicatasCol;
    for (int linha = 21; !d.Eof(); ++linha)
        for (int k = 0; k < 2 && !d.Eof(); ++k, d.Next()) {
            Texto(linha, c[3 * k], TxCli(d, "documento"));
            Texto(linha, c[3 * k + 1], TextoData(d, "data_vencto", QStringLiteral("dd/mm/yy")));
            Texto(linha, c[3 * k + 2], TextoValor(DinCli(d, "valor_nominal"), FormatoDinheiroCli));
        }
}

void TImpressorNF::TImpressaoCliente::Extenso() {
    const QStringList linhas = LinhasExtenso(DinCli(FCab, "valor_contabil"), 120);
    if (linhas.isEmpty()) return;
    for (int k = 0; k < 2; ++k)
        Texto(FLayout.ExtensoLinha + k, 12,
              k < linhas.size() ? PadRChar(linhas[k], 120, u'*') : QString(120, u'*'));
}

// The page's goods, from where the previous page stopped; a description
// longer than the page's remaining lines loses what does not fit.
void TImpressorNF::TImpressaoCliente::Itens() {
    const TLayoutCliente& l = FLayout;
    const bool suframa = !ZeroCli(NrCli(FCab, "nvrdescsuframa"), 0.0001);
    int linha = l.ItensLinha;
    for (; !FItens.Eof() && linha - l.ItensLinha < ItensPorPagina; ++linha, FItens.Next()) {
        const QStringList linhas = Linhas(TxCli(FItens, "adescricao"));
        const int ultima = qMin(int(linhas.size()), ItensPorPagina - (linha - l.ItensLinha)) - 1;
        for (int k = 0; k < ultima; ++k, ++linha) Texto(linha, l.ItemDescricao, EsquerdaCli(linhas[k], 50));
        // Every other column on the description's last printed line.
        Texto(linha, l.ItemCodigo, TxCli(FItens, "acodproduto"));
        Texto(linha, l.ItemDescricao, EsquerdaCli(linhas[ultima], 50));
        Texto(linha, l.ItemST, TxCli(FItens, "asituacaotrib"));
        Texto(linha, l.ItemUnidade, TxCli(FItens, "aunidade"));
        Texto(linha, l.ItemQtde, DireitaCli(TextoQuantidade(FItens), 12));
        const Currency preco = DinCli(FItens, "npreco");
        const Currency total = AplicarTaxa(preco, NrCli(FItens, "nqtde"), TRegraDinheiro::MeioAcima, 4);
        Texto(linha, l.ItemPreco, DireitaCli(TextoValor(preco, FormatoPrecoCli), 12));
        Texto(linha, l.ItemTotal, DireitaCli(TextoValor(total, FormatoPrecoCli), 12));
        Texto(linha, l.ItemICMS,
              suframa ? QStringLiteral("0")
                      : DireitaCli(FormatFloat(QStringLiteral("0.##"), NrCli(FItens, "npercicms")) + MarcaItem(FItens, FCab), 8));
    }
}

// One line a service, its columns left to right.
void TImpressorNF::TImpressaoCliente::Servicos(bool Ultima) {
    const TLayoutCliente& l = FLayout;
    // Dravonel's ISS amounts on the lines the services run over, each as
    // soon as the services reach its line.
    struct TISS {
        int Linha;
        const char* Campo;
    } const iss[] = {{54, "base_iss"}, {57, "vr_iss"}, {60, "base_iss"}};
    int pendente = 0;
    auto imprimirISS = [&](int Ate) {
        for (; FDravonel && pendente < 3 && iss[pendente].Linha <= Ate; ++pendente)
            Texto(iss[pendente].Linha, 110,
                  Ultima ? DireitaCli(TextoValor(DinCli(FCab, iss[pendente].Campo), FormatoDinheiroCli), 12)
                         : QStringLiteral("     *********"));
    };
    int linha = l.ServLinha;
    for (; !FServicos.Eof() && linha - l.ServLinha < l.ServicosPorPagina; ++linha, FServicos.Next()) {
        QList<std::pair<int, QString>> colunas{
            {l.ServCodigo, TxCli(FServicos, "acodproduto")},
            {l.ServUnidade, TxCli(FServicos, "aunidade")},
            {l.ServQtde, DireitaCli(FormatFloat(QStringLiteral("##,##0.###"), NrCli(FServicos, "nqtde")), 8)},
            {l.ServDescricao, EsquerdaCli(TxCli(FServicos, "descr_servico"), l.ServLargura)},
            {l.ServPreco, DireitaCli(TextoValor(DinCli(FServicos, "npreco"), FormatoPrecoCli), 12)},
            {l.ServISS, FormatFloat(QStringLiteral("##0.###"), NrCli(FServicos, "niss"))}};
        std::sort(colunas.begin(), colunas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [coluna, texto] : colunas)
            if (coluna >= 0) Texto(linha, coluna, texto);
        imprimirISS(linha);
    }
    imprimirISS(1000);
    if (FDravonel) return;
    if (Ultima) {
        Texto(53, 80, DireitaCli(TextoValor(DinCli(FCab, "base_iss"), FormatoDinheiroCli), 12));
        Texto(53, 97, DireitaCli(TextoValor(DinCli(FCab, "vr_iss"), FormatoDinheiroCli), 12));
        Texto(53, 118, DireitaCli(TextoValor(DinCli(FCab, "base_iss"), FormatoDinheiroCli), 12));
    } else {
        for (int c : {80, 103, 118}) Texto(53, c, AsteriscosCli);
    }
}

void TImpressorNF::TImpressaoCliente::Totais(bool Ultima) {
    const char* const campos[10] = {"nbase_icms",  "nvalor_icms",  "base_icms_subst", "vr_icms_subst",
                                    "ntotal",      "valor_frete",  "valor_seguro",    "outras_despesas",
                                    "valor_ipi",   "valor_contabil"};
    if (Ultima) {
        for (int k = 0; k < 10; ++k)
            Texto(FLayout.Totais[k], DireitaCli(TextoValor(DinCli(FCab, campos[k]), FormatoDinheiroCli), 12));
        return;
    }
    for (int linha : {FLayout.Totais[0].L, FLayout.Totais[5].L})
        for (int c : FLayout.TotaisAsteriscos) Texto(linha, c, AsteriscosCli);
}

// The order and the vehicle it served, each text only when there is one.
void TImpressorNF::TImpressaoCliente::PedidoEVeiculo() {
    auto presente = [&](const char* Campo) { return !FCab.FieldByName(QLatin1String(Campo)).IsNull(); };
    if (presente("numero")) Texto(63, 3, Format(QStringLiteral("%.6d"), {int(NrCli(FCab, "numero"))}));
    if (presente("dataemissao")) Texto(63, 17, TextoData(FCab, "dataemissao", QStringLiteral("dd/mm/yyyy")));
    if (presente("descr_veiculo")) Texto(63, 23, TxCli(FCab, "descr_veiculo"));
    if (presente("placa")) Texto(63, 64, TxCli(FCab, "placa"));
    if (presente("serie")) Texto(63, 80, TxCli(FCab, "serie"));
    if (presente("odometro")) Texto(63, 120, TxCli(FCab, "odometro"));
}

void TImpressorNF::TImpressaoCliente::Transportadora() {
    const TPos* t = FLayout.Transp;
    Texto(t[0], TxCli(FCab, "t_arazaosocial"));
    Texto(t[1], TxCli(FCab, "frete"));
    const QString cnpj = MascaraDocumento(TxCli(FCab, "t_acgc"), true);
    if (!cnpj.isEmpty()) Texto(t[2], cnpj);
    Texto(t[3], TxCli(FCab, "t_aendereco"));
    Texto(t[4], TxCli(FCab, "t_acidade"));
    Texto(t[5], TxCli(FCab, "t_auf"));
    Texto(t[6], TxCli(FCab, "t_acgf"));
}

void TImpressorNF::TImpressaoCliente::Volumes(bool Ultima) {
    const int linha = FLayout.VolumesLinha;
    if (!Ultima) {
        for (int c : FLayout.VolumesAsteriscosCol) Texto(linha, c, AsteriscosCli);
        return;
    }
    const int* c = FLayout.VolumesCol;
    Texto(linha, c[0], TxCli(FCab, "volumes"));
    Texto(linha, c[1], TxCli(FCab, "volumes_esp"));
    Texto(linha, c[2], FormatFloat(QStringLiteral("0.000"), NrCli(FCab, "npeso_bruto")) + QStringLiteral("Kg"));
    Texto(linha, c[3], FormatFloat(QStringLiteral("0.000"), NrCli(FCab, "npeso_liq")) + QStringLiteral("Kg"));
}

void TImpressorNF::TImpressaoCliente::Rodape(bool Ultima) {
    if (!Ultima) return;
    const TLayoutCliente& l = FLayout;
    if (Venda()) {
        Texto(l.Pedido, QStringLiteral("Pedido   : ") + FormatFloat(QStringLiteral("000000"), NrCli(FCab, "numero")));
        Texto(l.Vendedor, QStringLiteral("Vendedor : ") + TxCli(FCab, "avendedor"));
    }
    if (!ZeroCli(NrCli(FCab, "nvalordesc"), 0.00001) || !ZeroCli(NrCli(FCab, "ntotdescit"), 0.00001))
        Texto(l.Desconto, QStringLiteral("Desconto : ") + TextoValor(DinCli(FCab, "nvalordesc"), FormatoDinheiroCli) +
                              QStringLiteral(" Desc Itens: ") + TextoValor(DinCli(FCab, "ntotdescit"), FormatoDinheiroCli));
    // Six lines at most: the rest of the text is dropped.
    const QStringList linhas = Quebrar(TxCli(FCab, "aobservacao"), l.ObsLargura);
    for (int k = 0; k < linhas.size() && k < LinhasObservacao; ++k) {
        Texto(l.Obs.L + k, l.Obs.C, linhas[k]);
        if (l.Obs.L + k == l.Data.L) Data(l.Data.L);
    }
}

void TImpressorNF::TImpressaoCliente::Data(int Linha) {
    Texto(Linha, FLayout.Data.C, FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()));
    FDataImpressa = true;
}

// ---------------------------------------------------------------------------------------------------------------
namespace uImpressorNFClientes_impl {

// The header row with the layout's columns, checked: a form of these
// customers carries the participant's CPF or CNPJ.
IConsultaPtr AbrirCabecalho(const QString& Sql, int NotaId, bool Registrar) {
    IConsultaPtr cabecalho = Connection->GetSessao()->NovaConsulta();
    cabecalho->GetSQL().SetText(Sql);
    cabecalho->ParamByName(QStringLiteral("id")).SetAsInteger(NotaId);
    if (Registrar) {
        auto detalhes = std::make_shared<TBundle>();
        detalhes->SetString(QStringLiteral("SQL"), Sql);
        TParams& params = cabecalho->Params();
        for (int i = 0; i < params.Count(); ++i)
            detalhes->SetString(params[i].Name(), params[i].Value().isNull() ? QStringLiteral("Indefinido") : params[i].AsString());
        if (auto log = GetLogger()) log->Debug(QString::fromUtf8("Abrindo NF p/ impressão"), detalhes);
    }
    cabecalho->Open();
    if (cabecalho->IsEmpty()) throw uAppCore::ERecNotFoundError(QString::fromUtf8("Não foi possível encontrar a nota"));
    if (TxCli(*cabecalho->GetDataSet(), "acgc").trimmed().isEmpty())
        throw EOperacaoInvalida(QString::fromUtf8(
            "Não é possível imprimir uma Nota Fiscal sem CPF/CNPJ. Verifique o CPF/CNPJ do Participante"));
    return cabecalho;
}

}  // namespace uImpressorNFClientes_impl

void TImpressorNF_Dravonel::Imprimir(int NotaId, int) {
    QString tipo;
    if (!PrepararNota(NotaId, tipo)) return;
    IConsultaPtr cabecalho = AbrirCabecalho(
        SqlCabecalho(tipo == QStringLiteral("E"),
                     QStringLiteral(" p.placa, p.dataemissao, vi.descr_veiculo, p.odometro,  p.documento as serie, "),
                     QStringLiteral(" left join veiculos vi on (p.veiculo_id = vi.id)")),
        NotaId, false);
    VerificarParticipante(*cabecalho->GetDataSet());
    IConsultaPtr itens = AbrirConsultaCli(SqlItensCli(false), NotaId);
    IConsultaPtr servicos = AbrirConsultaCli(SqlItensCli(true), NotaId);
    TImpressaoCliente(*this, Dravonel, NotaId, *cabecalho->GetDataSet(), *itens->GetDataSet(), *servicos->GetDataSet())
        .Executar();
}

void TImpressorNF_Solquime::Imprimir(int NotaId, int) {
    QString tipo;
    if (!PrepararNota(NotaId, tipo)) return;
    IConsultaPtr cabecalho =
        AbrirCabecalho(SqlCabecalho(tipo == QStringLiteral("E"), QStringLiteral(" p.dataemissao,")), NotaId, true);
    VerificarParticipante(*cabecalho->GetDataSet());
    IConsultaPtr itens = AbrirConsultaCli(SqlItensCli(false), NotaId);
    IConsultaPtr servicos = AbrirConsultaCli(SqlItensCli(true), NotaId);
    TImpressaoCliente(*this, Solquime, NotaId, *cabecalho->GetDataSet(), *itens->GetDataSet(), *servicos->GetDataSet())
        .Executar();
}
