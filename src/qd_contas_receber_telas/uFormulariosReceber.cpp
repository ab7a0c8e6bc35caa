/*
 * Reads titles, notes and form positions through Consulta, which returns an open query that the
 * small field readers then turn into text, dates and amounts. The text helpers shape those values
 * for fixed columns: masks, money and amounts in words cut into lines. For raw printing,
 * ImpressoraBoletos yields a checked printer name, ConfirmarImpressora asks the user, and
 * NoDocumento runs the caller's printing inside one document on that printer.
 */
#include "uFormulariosReceber.h"

#include <Classes.h>
#include <Math.h>
#include <MessageHook.h>
#include <Passthru.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmEmpresas.h>
#include <uImpressoraRaw.h>
#include <uTypes.h>
#include <ztFunc.h>

namespace uFormulariosReceber {

// The left joins keep a title that has no bank, note, order, payment form or seller, with Null in
// those columns. The inner joins drop a title whose company has no tabparam row or whose customer
// is gone.
const QString ConsultaTitulos = QStringLiteral(
    "select cr.id, cr.cliente_id, cr.documento, cr.desdobramento, c.anome, cr.banco, cr.data_emissao, "
    "cr.data_vencto, cr.valor_nominal, cr.aobs_adicional, p.njurosmora, p.npercmulta, c.acodcliente, c.atipo, "
    "c.afone, c.acgc, c.acgf, c.acpf, c.arg, c.aendereco, c.abairro, c.acidade, c.auf, c.acep, cr.observacao, "
    "c.aendereco2, c.abairro2, c.acidade2, c.auf2, c.acep2, cr.venda_id, cr.status, cr.valor_pago, c.acontato, "
    "c.aponto_referencia, v.anome nome_vendedor, b.*, f.descricao as formpgto "
    "from contasreceber cr "
    "left join bancos b on (cr.banco = b.acodbanco) "
    "inner join tabparam p on (cr.acodempresa = p.acodempresa) "
    "inner join cliente c on (cr.cliente_id = c.acodcliente) "
    "left join notas n on (cr.venda_id = n.id and cr.acodempresa = n.acodempresa) "
    "left join pedidos pe on (pe.id = n.pedido_id and n.acodempresa = pe.acodempresa) "
    "left join formas_pgto f on (pe.formapgto = f.codigo) "
    "left join vendedores v on (n.acodvendedor = v.acodvendedor and cr.acodempresa = v.acodempresa) ");

// Must stay below ConsultaTitulos: globals of one source file are initialised in order, and this
// one copies that text.
const QString SqlTitulo = ConsultaTitulos + QStringLiteral("where cr.id = :id and cr.acodempresa = :acodempresa");

IConsultaPtr Consulta(const QString& Sql, const QVariantMap& Parametros) {
    IConsultaPtr q = NovaConsultaNoContexto(TDBContext::Compartilhado());
    q->GetSQL().SetText(Sql);
    for (auto it = Parametros.begin(); it != Parametros.end(); ++it) q->ParamByName(it.key()).SetValue(it.value());
    q->Open();
    return q;
}

IConsultaPtr AbrirTitulo(int Id) {
    return Consulta(SqlTitulo, {{QStringLiteral("id"), Id}, {QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

// Runs one query per id, so a repeated id prints again, and an id that finds no row is skipped
// without an error.
void ParaCadaTitulo(const QList<int>& Ids, const std::function<void(IConsulta&)>& Imprimir) {
    for (int id : Ids) {
        IConsultaPtr t = AbrirTitulo(id);
        if (!t->IsEmpty()) Imprimir(*t);
    }
}

QString Texto(IConsulta& Q, const char* Campo) { return Q.FieldByName(QString::fromLatin1(Campo)).AsString(); }

// FindField, unlike the FieldByName of the other readers, lets a form's row lack the column.
int Posicao(IConsulta& Q, const char* Campo) {
    TField* f = Q.FindField(QString::fromLatin1(Campo));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

QString Data(IConsulta& Q, const char* Campo, const QString& Formato) {
    const TField& f = Q.FieldByName(QString::fromLatin1(Campo));
    return f.IsNull() ? QString() : FormatDateTime(Formato, f.AsDateTime());
}

Currency Valor(IConsulta& Q, const char* Campo) { return Q.FieldByName(QString::fromLatin1(Campo)).AsCurrency(); }

QString Moeda(Currency V) { return FormatCurr(QStringLiteral("#,##0.00"), V); }

// Punctuation in Valor is dropped first, so masked and bare values give the same result:
// "123.456.789-01" and "12345678901" both become "123.456.789-01" under the CPF mask. Characters
// beyond the last "9" are lost, and an empty value still yields the mask's punctuation between
// blanks.
QString Mascarar(QStringView Mascara, const QString& Valor) {
    QString digitos;
    for (QChar c : Valor)
        if (c.isLetterOrNumber()) digitos += c;
    QString r;
    qsizetype i = 0;
    for (QChar m : Mascara) r += m == u'9' ? (i < digitos.size() ? digitos[i++] : QLatin1Char(' ')) : m;
    return r;
}
QString MascaraCNPJ(const QString& Valor) { return Mascarar(u"99.999.999/9999-99", Valor); }
QString MascaraCPF(const QString& Valor) { return Mascarar(u"999.999.999-99", Valor); }

QStringList Extenso(Currency V, int Largura) {
    TStringList linhas;
    // The words are a text; the amount goes through double only to be spelt.
    JustificarTexto(ValorExtenso(MoedasPadrao(), V.ToDouble()), linhas, Largura, true);
    QStringList r;
    for (int i = 0; i < linhas.Count(); ++i) r << linhas[i];
    return r;
}

QString LinhaExtenso(const QStringList& Linhas, int I, int Largura) {
    return PadRChar(I < Linhas.size() ? Linhas[I] : QString(), Largura, QLatin1Char('*'));
}

double JurosMora() { return Config ? Config->GetJurosMora() : 0; }
double PercMulta() { return Config ? Config->GetPercMulta() : 0; }

// A title without a note, a note id that finds no row and a note with a blank number all end in
// the same fallback. The value and the number therefore go together: a note without a number
// prints "0,00" even when it has an accounting value.
std::pair<QString, QString> NotaDoTitulo(IConsulta& Titulo, const QString& Vazio) {
    const TField& venda = Titulo.FieldByName(QStringLiteral("VENDA_ID"));
    if (!venda.IsNull()) {
        IConsultaPtr n = Consulta(QStringLiteral("select valor_contabil, documento from notas where id = :id"),
                                  {{QStringLiteral("id"), venda.Value()}});
        if (!n->IsEmpty() && !Texto(*n, "DOCUMENTO").trimmed().isEmpty())
            return {Moeda(Valor(*n, "VALOR_CONTABIL")), Texto(*n, "DOCUMENTO")};
    }
    return {QStringLiteral("0,00"), Vazio};
}

// The explicit length of a QByteArray keeps zero bytes, which printer commands need as arguments.
QByteArray Bytes(std::initializer_list<int> B) {
    QByteArray r;
    for (int b : B) r += char(b);
    return r;
}

bool JatoDeTinta() { return GetLocalConfig().GetTipoImpressoraJatoTinta(); }

// Throws before a document is opened, so there is nothing to cancel when the printer is missing.
QString ImpressoraBoletos(const QString& Mensagem) {
    const QString nome = GetLocalConfig().ImpressoraBloquetos().GetNomeImpPadrao();
    if (nome.isEmpty() || !Printer().Printers().contains(nome)) throw EQDPrintError(Mensagem);
    return nome;
}

bool ConfirmarImpressora(const QString& Nome, const QString& Titulo) {
    return MessageBox(QStringLiteral("A impressão será enviada para a impressora \"%1\".\r\n"
                                     "Verifique se a impressora está pronta e clique Ok para iniciar.")
                          .arg(Nome),
                      Titulo, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

IConsultaPtr LerPosicoes(const QString& Codigo, const QString& Mensagem) {
    IConsultaPtr q = Consulta(QStringLiteral("select * from bancos where acodbanco = :codigo"),
                              {{QStringLiteral("codigo"), Codigo}});
    if (q->IsEmpty()) throw Exception(Mensagem);
    return q;
}

// The printer is selected before BeginDoc because the document opens on the current one. Nome has
// to be in the installed list, as ImpressoraBoletos checks; indexOf gives -1 for any other name.
// Imprimir must not open or close a document itself.
void NoDocumento(const QString& Nome, const std::function<void()>& Imprimir) {
    Printer().SetPrinterIndex(int(Printer().Printers().indexOf(Nome)));
    Printer().BeginDoc();
    try {
        Imprimir();
    } catch (...) {
        Printer().Abort();
        throw;
    }
    Printer().EndDoc();
    SetPassthruRow(0);
}

}  // namespace uFormulariosReceber
