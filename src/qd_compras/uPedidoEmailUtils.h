// Unit uPedidoEmailUtils: the HTML bodies of the e-mails that carry an order
// document, one generator per kind of order, from a template file beside the
// program or from the built-in page.
#pragma once

#include <uAppCore.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The page producer's expansion: every "<#name params>" becomes what Tratar
// answers for the name (the parameters split at blanks); text outside tags is
// copied as it stands. A "<#" without its ">" is copied as text.
using TTratadorTag = std::function<QString(const QString& Tag, const QStringList& Parametros)>;
QString ExpandirTags(const QString& Documento, const TTratadorTag& Tratar);

// Text made safe inside HTML: & < > " and ' become entities.
QString EscaparHtml(const QString& Texto);

class TCustomGeradorEmail {
public:
    // Raises uAppCore::EValidationError without a bundle.
    explicit TCustomGeradorEmail(IBundlePtr Bundle);
    virtual ~TCustomGeradorEmail() = default;

    // The value of one tag, its name in any case; unknown names give "". Values
    // taken from the bundle come HTML-escaped, so a name holding "<" or "&"
    // cannot change the page.
    virtual QString TratarTag(const QString& Tag, const QStringList& Parametros);
    // The template file of the program's folder when there is one (read as
    // Windows-1252), else the built-in page, with its tags replaced.
    virtual QString GerarCorpo();

protected:
    virtual QString NomeArquivo() const = 0;
    virtual QString TextoPadrao() const = 0;

private:
    IBundlePtr FBundle;
};

class TGeradorEmailDAV : public TCustomGeradorEmail {
public:
    using TCustomGeradorEmail::TCustomGeradorEmail;

protected:
    QString NomeArquivo() const override;
    QString TextoPadrao() const override;
};

class TGeradorEmailPreVenda : public TCustomGeradorEmail {
public:
    using TCustomGeradorEmail::TCustomGeradorEmail;

protected:
    QString NomeArquivo() const override;
    QString TextoPadrao() const override;
};

class TGeradorEmailOrcamentoPedido : public TCustomGeradorEmail {
public:
    using TCustomGeradorEmail::TCustomGeradorEmail;

protected:
    QString NomeArquivo() const override;
    QString TextoPadrao() const override;
};

class TGeradorEmailOrdemServicos : public TCustomGeradorEmail {
public:
    using TCustomGeradorEmail::TCustomGeradorEmail;

protected:
    QString NomeArquivo() const override;
    QString TextoPadrao() const override;
};

class TGeradorEmailOrcamentoServicos : public TCustomGeradorEmail {
public:
    using TCustomGeradorEmail::TCustomGeradorEmail;

protected:
    QString NomeArquivo() const override;
    QString TextoPadrao() const override;
};

class TGeradorEmailPedidoCompra : public TCustomGeradorEmail {
public:
    using TCustomGeradorEmail::TCustomGeradorEmail;

protected:
    QString NomeArquivo() const override;
    QString TextoPadrao() const override;
};

class TGeradorEmailFactory {
public:
    // "V", "P", "O", "R", "X" and "C"; any other letter raises Exception
    // "Tipo de pedido (%s) não suportado".
    static std::unique_ptr<TCustomGeradorEmail> CriarGerador(const QString& Tipo, IBundlePtr Bundle);
};
