#include "uSincProdutos.h"

#include <Currency.h>
#include <IBDatabase.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace uSincProdutos_impl {

enum TTipoCampo { Texto, Numero, Preco };

// The fields written, as the data packet's designed structure gives them:
// the text's size (0: a memo) and whether the row must carry it.
const struct TCampoSinc {
    const char* Nome;
    TTipoCampo Tipo;
    int Tamanho;
    bool Obrigatorio;
} CamposSinc[] = {
    {"acodproduto", Texto, 14, true},
    {"adescricao", Texto, 45, true},
    {"acodbarras", Texto, 14, false},
    {"alocalizacao", Texto, 22, false},
    {"alegendaaliquota", Texto, 1, false},
    {"aobservacao", Texto, 0, false},
    {"aposicaoaliquota", Texto, 2, true},
    {"areferencia", Texto, 100, false},
    {"aunidade", Texto, 3, true},
    {"linativo", Texto, 1, false},
    {"lpesavel", Texto, 1, false},
    {"tipoproduto", Texto, 1, false},
    {"asituacaotrib", Texto, 3, false},
    {"lsainalistadeprecos", Texto, 1, false},
    {"aposicaoaliquotaiss", Texto, 2, false},
    {"class_fiscal", Texto, 12, false},
    {"class_abc", Texto, 1, false},
    {"nobs_nota", Texto, 1, false},
    {"lbalanco", Texto, 1, true},
    {"aobs_complementar", Texto, 0, false},
    {"adescricao_fiscal", Texto, 0, false},
    {"nfatorreducao", Numero, 0, true},
    {"nicmsvenda", Numero, 0, false},
    {"nipi", Numero, 0, false},
    {"niss", Numero, 0, false},
    {"nprecoatacado", Preco, 0, false},
    {"nprecovenda", Preco, 0, true},
    {"nqtdeatacado", Numero, 0, false},
    {"nprecocusto", Preco, 0, false},
    {"nprecocompra", Preco, 0, false},
    {"nprecovendaliq", Preco, 0, false},
    {"nprecosugerido", Preco, 0, false},
    {"nprecocontabil", Preco, 0, false},
    {"nicmscompra", Numero, 0, false},
    {"nfrete", Numero, 0, false},
    {"ndespesasacessorias", Numero, 0, false},
    {"nlucro", Numero, 0, false},
    {"nseguro", Numero, 0, false},
    {"ncomisvend", Numero, 0, false},
    {"noutros", Numero, 0, false},
    {"npreco_a", Preco, 0, false},
    {"npreco_b", Preco, 0, false},
    {"nprecovendaund2", Preco, 0, false},
    {"nprecocompra_nf", Preco, 0, false},
    {"nfatorreducao_compra", Numero, 0, false},
    {"nagregado", Numero, 0, false},
};

// A packet's number: a point for decimals, no thousands separator.
bool LerNumero(const QString& Texto, double& Valor) {
    bool ok = false;
    Valor = Texto.trimmed().toDouble(&ok);
    return ok && std::isfinite(Valor) && std::fabs(Valor) < 1e14;
}

QString ErroCampo(int Linha, const char* Campo, const QString& Motivo) {
    return QStringLiteral("Linha %1, campo %2: %3").arg(Linha).arg(QString::fromLatin1(Campo).toUpper(), Motivo);
}

TLinhaSinc LerLinha(const QXmlStreamAttributes& Atributos, int Linha) {
    TLinhaSinc r;
    r.Linha = Linha;
    QHash<QString, QString> valores;
    for (const QXmlStreamAttribute& a : Atributos) valores.insert(a.name().toString().toLower(), a.value().toString());
    for (const TCampoSinc& c : CamposSinc) {
        const QString nome = QString::fromLatin1(c.Nome);
        const auto it = valores.constFind(nome);
        if (it == valores.cend() || (c.Tipo != Texto && it->trimmed().isEmpty())) {
            if (c.Obrigatorio) {
                r.Erro = ErroCampo(Linha, c.Nome, QStringLiteral("valor obrigatório ausente"));
                return r;
            }
            r.Valores.insert(nome, QVariant());
            continue;
        }
        if (c.Tipo == Texto) {
            if (c.Tamanho > 0 && it->size() > c.Tamanho) {
                r.Erro = ErroCampo(Linha, c.Nome,
                                   QStringLiteral("texto com mais de %1 caracteres").arg(c.Tamanho));
                return r;
            }
            if (c.Obrigatorio && it->trimmed().isEmpty()) {
                r.Erro = ErroCampo(Linha, c.Nome, QStringLiteral("valor obrigatório vazio"));
                return r;
            }
            r.Valores.insert(nome, *it);
            continue;
        }
        double numero = 0;
        if (!LerNumero(*it, numero)) {
            r.Erro = ErroCampo(Linha, c.Nome, QStringLiteral("\"%1\" não é um número").arg(it->left(40)));
            return r;
        }
        // Prices become amounts here, once; rates and quantities stay numbers.
        r.Valores.insert(nome, c.Tipo == Preco ? QVariant::fromValue(Currency(numero)) : QVariant(numero));
    }
    return r;
}

}  // namespace uSincProdutos_impl

using namespace uSincProdutos_impl;

QList<TLinhaSinc> LerArquivoSinc(const QByteArray& Conteudo) {
    QXmlStreamReader xml(Conteudo);
    QList<TLinhaSinc> linhas;
    bool pacote = false, dados = false;
    while (!xml.atEnd()) {
        xml.readNext();
        // Qt's reader expands the entities a DOCTYPE declares as it meets
        // them (a few KB grow into hundreds of MB); a data packet declares
        // none, so the file stops here, before anything is expanded. The
        // reader stands at the DOCTYPE's end; the message names its start.
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            // The token's text may begin with the blank lines before it.
            const QStringView dtd = xml.text();
            const qint64 quebras = dtd.mid(std::max<qsizetype>(0, dtd.indexOf(u"<!DOCTYPE"))).count(u'\n');
            throw EArquivoSinc(QStringLiteral("Arquivo de produtos recusado na linha %1, campo DOCTYPE: o arquivo traz "
                                              "uma declaração DOCTYPE, que pacotes de produtos não usam. Confira a "
                                              "origem do arquivo.")
                                   .arg(std::max<qint64>(1, xml.lineNumber() - quebras)));
        }
        if (!xml.isStartElement()) continue;
        const QStringView nome = xml.name();
        if (nome == u"DATAPACKET") pacote = true;
        else if (nome == u"ROWDATA" && pacote) dados = true;
        else if (nome == u"ROW" && dados) linhas.append(LerLinha(xml.attributes(), int(xml.lineNumber())));
    }
    if (xml.hasError())
        throw EArquivoSinc(QStringLiteral("Arquivo de produtos ilegível na linha %1, coluna %2: %3")
                               .arg(xml.lineNumber())
                               .arg(xml.columnNumber())
                               .arg(xml.errorString()));
    if (!pacote || !dados)
        throw EArquivoSinc(QStringLiteral("O arquivo não é um pacote de produtos: falta o elemento %1.")
                               .arg(pacote ? QStringLiteral("ROWDATA") : QStringLiteral("DATAPACKET")));
    return linhas;
}

TResultadoSinc SincronizarProdutos(const QString& Arquivo) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QStringLiteral("SINC_PROD")))
        throw ESecurityError(QStringLiteral("Acesso negado"));
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EArquivoSinc(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(Arquivo, f.errorString()));
    const QList<TLinhaSinc> linhas = LerArquivoSinc(f.readAll());

    QStringList colunas;
    for (const TCampoSinc& c : CamposSinc) colunas << QString::fromLatin1(c.Nome);
    QStringList atribuicoes;
    for (const QString& c : colunas.mid(1)) atribuicoes << c + QStringLiteral(" = :") + c;
    // The other companies' products of the same code are not this company's to change.
    const QString sqlAtualizar = QStringLiteral("update produtos set %1, updated = 'T', lconsimpfed = 'T' where "
                                                "acodproduto = :acodproduto and acodempresa = :acodempresa")
                                     .arg(atribuicoes.join(QStringLiteral(", ")));
    const QString sqlIncluir =
        QStringLiteral("insert into produtos (id, acodempresa, %1, updated, lconsimpfed) values (gen_id(produtos_idgen, "
                       "1), :acodempresa, :%2, 'T', 'T')")
            .arg(colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :")));
    const QString empresa = CodigoEmpresaAtual();
    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();

    TResultadoSinc r;
    for (const TLinhaSinc& linha : linhas) {
        if (!linha.Erro.isEmpty()) {
            r.Erros << linha.Erro;
            continue;
        }
        try {
            TIBQuery q;
            q.SetDatabase(&sessao->GetDatabase());
            q.SetTransaction(&sessao->GetTransaction());
            q.SQL().SetText(QStringLiteral(
                "select count(*) from produtos where acodproduto = :acodproduto and acodempresa = :acodempresa"));
            q.ParamByName(QStringLiteral("acodproduto")).SetValue(linha.Valores.value(QStringLiteral("acodproduto")));
            q.ParamByName(QStringLiteral("acodempresa")).SetValue(empresa);
            q.Open();
            const bool existe = q.Fields()[0].AsInteger() > 0;
            q.Close();
            q.SQL().SetText(existe ? sqlAtualizar : sqlIncluir);
            for (auto it = linha.Valores.cbegin(); it != linha.Valores.cend(); ++it)
                q.ParamByName(it.key()).SetValue(*it);
            q.ParamByName(QStringLiteral("acodempresa")).SetValue(empresa);
            q.ExecSQL();
            sessao->CommitRetaining();
            ++r.Processados;
        } catch (const Exception& e) {
            sessao->RollbackRetaining();
            r.Erros << QStringLiteral("Linha %1 (%2): %3")
                           .arg(linha.Linha)
                           .arg(linha.Valores.value(QStringLiteral("acodproduto")).toString(), e.Message());
        }
    }
    sessao->Commit();
    if (sessao->GetTransaction().InTransaction()) sessao->Commit();
    return r;
}
